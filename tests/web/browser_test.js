'use strict';
// The web build as a player meets it: a browser loads the site from a server on 127.0.0.1
// and plays it with real key events, and every screen that the rules make the same on every
// run is held pixel for pixel against the frame the desktop game draws
// (quorvane_native_frames).
//
//   node tests/web/browser_test.js --engine chromium|firefox|webkit --site DIR --driver DIR
//                                  --native-frames BINARY --work DIR --site-tool site.py
//                                  [--cases 'a day,offline']
//
// The cases are written once, against what every engine's module (chromium.js, firefox.js,
// webkit.js, named by --engine) gives:
//   start({driver, host})   the browser started, as an engine; or, where this machine has
//                           no such browser, a string that says so (the test is skipped)
//   engine.fingers          how many fingers its touches can hold down at once
//   engine.open(url, viewport, scripts)  a page of its own (no cache, worker or storage
//                           shared with another) at `viewport` ({width, height} in CSS px, and
//                           where the engine emulates devices deviceScaleFactor, isMobile,
//                           hasTouch, isLandscape, and where engine.safeAreas is true the
//                           screen's unsafe edges safeArea: {left, top, right, bottom}), with
//                           `scripts` run before the page's own
//   engine.close()
//   page.errors()           what went wrong on the page: errors, console errors, failed requests
//   page.setViewport(viewport), page.evaluate(fn, ...args), page.reload(), page.close()
//   page.keyDown(key), page.keyUp(key)  a key by its KeyboardEvent.key ('ArrowUp', 'a', '1')
//   page.click(selector)
//   page.buttonBox(name)    where the button of that accessible name is, or null
//   page.touchDown(finger, x, y), page.touchMove(finger, x, y), page.touchUp(finger)
//   page.screenshot(file)   a PNG of the page as shown
// and where the engine's driver can: page.setOffline(on), page.installabilityErrors().
//
// Cases, in every engine:
//   a day            focus and scale on load, and again on resizes; title and credits; play
//                    with the HUD, whose lines the game hands the page (Module.onGameText) as
//                    the desktop game draws them; a walk that scrolls the street and stops when
//                    the page loses focus; arrows that do not scroll the page; the list of
//                    errands; skipping errands until the money is gone; the end of the day;
//                    about 30 frames a second; a new day
//   keys left to the page  while the game has the focus, Tab, a letter, Backspace and the
//                    game's keys with Ctrl keep what they do in the page; the game's keys and
//                    the arrows do not
//   layouts          phone portrait and landscape, tablet and desktop, and short windows
//                    without touch: the game's size and place, the touch buttons' names,
//                    sizes and places, the legend beside the game where it fits or folded,
//                    the fullscreen button, nothing that scrolls; in Chromium also a notched
//                    phone in landscape, whose unsafe edges the game and the buttons keep out
//                    of (no other engine's driver gives a screen unsafe edges). WebKit
//                    emulates no device: the window has the size, one device pixel per CSS
//                    pixel, and a script gives the page a touch screen
//   the game's words what the game shows, as page text on every touch layout and a small
//                    desktop: readable, clear of the buttons and of what must be seen of the
//                    game, the pictures' words from the generator's table, and a live region
//                    that hears the prompt and not the clock (the test hands the page the
//                    game's text itself, the game's own hook held back)
//   the game's words by touch  what the game hands the page itself, on a phone in portrait
//                    and landscape and on a tablet: a tap on A with no pause leaves the title
//                    every time, the street's lines as the desktop game draws them and the
//                    errands readable as page text, the prompt in the live region
//   a day by touch   touches on a phone's buttons: the credits after a tap with no pause,
//                    RIGHT held while A is tapped (where the engine holds two fingers at
//                    once), a finger sliding from LEFT to RIGHT, a turn to landscape, the list,
//                    1 held until the day ends; no zoom, scroll or menu; the screen kept on
//                    (refused here). Real touch events in Chromium (DevTools'
//                    Input.dispatchTouchEvent) and Firefox (WebDriver BiDi touch pointers);
//                    in WebKit the pointer events its driver makes of touches, one finger
//   a day by controller  a scripted standard-mapping controller that the browser reveals with
//                    its first press, after load: A, the stick's dead zone, the d-pad, a
//                    disconnect, a key held on the keyboard and the controller at once, UP,
//                    the face buttons, each skipping its own errand
//   one download     a first visit requests each file of the site once at the test's server,
//                    the service worker's fill included; where the browser keeps no HTTP
//                    cache for the page (a probe fetched twice comes twice), the documents the
//                    page cannot hand the worker may come once more
//   offline          after one visit the game starts with the host silent and, where the
//                    driver can, the browser's network off; a new version of the site replaces
//                    the old one as a whole; in Chromium, the browser would install the page
//   size             the site's files, uncompressed, at most 1 MB
//   missing title    with the title picture gone the game draws nothing there and plays on
//   refused font     when the browser cannot load the font, or the font file is damaged, the
//                    page says so and no game runs
//
// Each layout's screenshot is kept in WORK/layouts/ when a case fails.

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const {serve, PROBE} = require('./host.js');
const {W, H, capture} = require('./gamePixels.js');

const ENGINES = ['chromium', 'firefox', 'webkit'];
// ctest's SKIP_RETURN_CODE for this test.
const SKIPPED = 77;
// The rows above the buildings (sky and money), and where the player stands idle.
const TOP_BAND = [0, 78];
// Building tops and signs: only the street scrolling changes them.
const BUILDING_BAND = [78, 150];
const IDLE_AT = [312, 235];
const MAIL_TOP_BAND = [0, 59];

const BUTTON_NAMES = ['LEFT', 'RIGHT', 'UP', 'A', '1', '2', '3'];
// Device emulation as Chromium's DevTools has these devices.
const PHONE_PORTRAIT = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const PHONE_LANDSCAPE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                         isLandscape: true};
const TABLET = {width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const DESKTOP = {width: 1920, height: 1080};
const MB = 1000 * 1000;

class Failure extends Error {}

function parseArgs(argv) {
  const args = {};
  for (let i = 2; i + 1 < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const name of ['engine', 'site', 'driver', 'native-frames', 'work', 'site-tool']) {
    if (!args[name]) throw new Error('missing --' + name);
  }
  if (!ENGINES.includes(args.engine)) throw new Error('--engine is one of ' + ENGINES);
  return args;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Checks until `check` gives a value; a check that meets a page in the middle of loading
// (as after a reload the page itself asks for) tries again.
async function waitUntil(what, check, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    let value;
    try {
      value = await check();
    } catch (error) {
      if (!/context was destroyed|navigation/i.test(error.message)) throw error;
    }
    if (value) return value;
    if (Date.now() > deadline) throw new Failure('timed out waiting for ' + what);
    await sleep(30);
  }
}

// An RGB picture: width, height and 3 bytes a pixel, rows top to bottom.
function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 20).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(file + ' is not a binary PPM');
  return {width: +header[1], height: +header[2], rgb: bytes.subarray(header[0].length)};
}

function nativeFrames(binary, work) {
  const dir = path.join(work, 'native');
  fs.mkdirSync(dir, {recursive: true});
  const run = childProcess.spawnSync(binary, [dir], {stdio: 'inherit'});
  if (run.status !== 0) throw new Error('quorvane_native_frames failed');
  const frames = {};
  for (const name of ['title', 'credits', 'street', 'mail', 'gameover', 'playerIdle']) {
    frames[name] = readPpm(path.join(dir, name + '.ppm'));
  }
  // The lines of text the street's frame drew, {slot, text} in drawing order.
  frames.streetText = fs.readFileSync(path.join(dir, 'street.txt'), 'utf8').split('\n')
    .filter((line) => line).map((line) => {
      const [slot, text] = line.split('\t');
      return {slot, text};
    });
  return frames;
}

function rows(frame, [y0, y1]) {
  return frame.rgb.subarray(y0 * W * 3, y1 * W * 3);
}

// How many pixels of `got` differ from `want` (same size), and where the first one is.
function difference(got, want, width) {
  let count = 0;
  let first = null;
  for (let i = 0; i < want.length; i += 3) {
    if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
      if (count++ === 0) {
        first = {x: (i / 3) % width, y: Math.floor(i / 3 / width),
                 got: [got[i], got[i + 1], got[i + 2]], want: [want[i], want[i + 1], want[i + 2]]};
      }
    }
  }
  return {count, first};
}

// In the page: the SHA-256 of rows y0..y1 of what the game drew, once they have `want` or
// `timeoutMs` has passed, looked at each time the game flips a frame. A wait in the page
// lets go of a held key within a frame of the screen it waited for, however slow the
// driver's round trips (a key held 10 frames repeats), and moves 64 characters instead of
// the pixels.
async function digestOnceItIs(want, y0, y1, W, timeoutMs) {
  const digest = async () => {
    const rgba = document.getElementById('screen').getContext('2d').getImageData(0, y0, W, y1 - y0).data;
    const rgb = new Uint8Array((rgba.length / 4) * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i];
      rgb[j + 1] = rgba[i + 1];
      rgb[j + 2] = rgba[i + 2];
    }
    const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', rgb));
    return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  };
  const deadline = performance.now() + timeoutMs;
  let seenFlips = null;
  let got = null;
  for (;;) {
    const flips = window.quorvanePage ? window.quorvanePage.flips : 0;
    if (flips !== seenFlips) {
      seenFlips = flips;
      got = await digest();
      if (got === want) return got;
    }
    if (performance.now() >= deadline) return got;
    await new Promise((resolve) => requestAnimationFrame(resolve));
  }
}

function digestOf(frame, band) {
  return crypto.createHash('sha256').update(rows(frame, band)).digest('hex');
}

// Whether rows y0..y1 of what the game drew equal the frame's, now.
async function shows(page, frame, [y0, y1] = [0, H]) {
  const want = digestOf(frame, [y0, y1]);
  return (await page.evaluate(digestOnceItIs, want, y0, y1, W, 0)) === want;
}

async function expectShows(page, frame, band, what) {
  const got = await capture(page, band);
  const diff = difference(got, rows(frame, band), W);
  if (diff.count) {
    throw new Failure(what + ': ' + diff.count + ' pixels differ from the desktop game, the first ' +
                      JSON.stringify(diff.first) + ' (rows from ' + band[0] + ')');
  }
}

// Waits until the screen equals the desktop's frame (within `band`); if it never does, says
// how it differs.
async function waitUntilShows(page, frame, band, what, timeoutMs = 30000) {
  const want = digestOf(frame, band);
  const deadline = Date.now() + timeoutMs;
  try {
    await waitUntil(what, async () => (await page.evaluate(digestOnceItIs, want, band[0], band[1], W,
                                                           Math.max(0, deadline - Date.now()))) === want,
                    timeoutMs);
  } catch (error) {
    if (error instanceof Failure) await expectShows(page, frame, band, what);
    throw error;
  }
}

// The standing player's picture, key-coloured pixels left out, at its place on screen.
async function standingInTheMiddle(page, sprite) {
  const [x0, y0] = IDLE_AT;
  const band = await capture(page, [y0, y0 + sprite.height]);
  for (let y = 0; y < sprite.height; y++) {
    for (let x = 0; x < sprite.width; x++) {
      const s = (y * sprite.width + x) * 3;
      const p = (y * W + x0 + x) * 3;
      const [r, g, b] = sprite.rgb.subarray(s, s + 3);
      if (r === 255 && g === 0 && b === 255) continue;
      if (band[p] !== r || band[p + 1] !== g || band[p + 2] !== b) return false;
    }
  }
  return true;
}

function expectNoKeyColour(frame, what) {
  for (let i = 0; i < frame.length; i += 3) {
    if (frame[i] === 255 && frame[i + 1] === 0 && frame[i + 2] === 255) {
      throw new Failure(what + ': a see-through (magenta) pixel shows at x ' + ((i / 3) % W) +
                        ', y ' + Math.floor(i / 3 / W));
    }
  }
}

// Holds `key` down until the screen equals the desktop's frame: a held key, as the game
// reads it.
async function holdUntilShows(page, key, frame, band, what) {
  await page.keyDown(key);
  try {
    await waitUntilShows(page, frame, band, what);
  } finally {
    await page.keyUp(key);
  }
}

// What the page tells of the game; nothing yet while a page loads.
async function pageState(page) {
  return page.evaluate(() => window.quorvanePage || {flips: 0, exitCode: null});
}

// Waits until the game has run `count` more frames, however long a busy machine takes over
// them: what waits out one of the game's pauses counted in frames.
async function framesPass(page, count, what) {
  const from = (await pageState(page)).flips;
  await waitUntil(what, async () => (await pageState(page)).flips >= from + count);
}

async function canvasScale(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    return {width: box.width * devicePixelRatio, height: box.height * devicePixelRatio,
            rendering: getComputedStyle(canvas).imageRendering};
  });
}

// `errors` as page.errors() gives them: a list (the function itself has a length of 0).
function expectNoErrors(errors) {
  if (!Array.isArray(errors)) throw new Error('expectNoErrors wants the list page.errors() gives');
  if (errors.length) throw new Failure(errors.join('; '));
}

async function aDay({engine, url, native}) {
  // Small enough that the page scrolls, with the legend open, if an arrow key lets it.
  const page = await engine.open(url, {width: 900, height: 620}, [seedTheDay, recordGameText]);
  await waitUntilShows(page, native.title, [0, H], 'the title screen');
  const firstFrame = await page.evaluate(() => window.quorvanePage.firstFrame);
  console.log('first frame ' + firstFrame.toFixed(0) + ' ms after the page started loading');

  const focus = await page.evaluate(() => [document.hasFocus(), document.activeElement.id]);
  if (!focus[0] || focus[1] !== 'screen') throw new Failure('the game has no keyboard focus on load');
  let scale = await canvasScale(page);
  if (scale.width !== W || scale.height !== H || scale.rendering !== 'pixelated') {
    throw new Failure('in a small window the game shows at ' + JSON.stringify(scale));
  }
  await page.setViewport({width: 1400, height: 1250});
  scale = await waitUntil('the game at twice its size', async () => {
    const s = await canvasScale(page);
    return s.width === 2 * W && s.height === 2 * H && s;
  });
  await page.setViewport({width: 900, height: 620});
  await waitUntil('the game at its own size', async () => (await canvasScale(page)).width === W);

  await holdUntilShows(page, 'ArrowUp', native.credits, [0, H], 'the credits screen');
  await holdUntilShows(page, 'a', native.street, TOP_BAND, 'the street with its HUD');
  // What the first frame of play showed, as the game told the page: the status, prompt and
  // money lines the desktop game draws in that frame of the same day.
  const shown = await page.evaluate(() =>
    window.quorvaneTextLog.find((frame) => frame.some((entry) => entry.slot === 'money')));
  if (!shown) throw new Failure('the game told the page nothing of the street');
  const lines = shown.filter((entry) => entry.slot).map(({slot, text}) => ({slot, text}));
  if (JSON.stringify(lines) !== JSON.stringify(native.streetText)) {
    throw new Failure('on the street the game told the page ' + JSON.stringify(lines) +
                      ', the desktop game drew ' + JSON.stringify(native.streetText));
  }
  if (!shown.some((entry) => entry.picture === 'bg.bmp')) {
    throw new Failure('the page was not told of the street\'s backdrop: ' + JSON.stringify(shown));
  }

  const sprite = native.playerIdle;
  const before = await waitUntil('the player standing in the middle', async () =>
    (await standingInTheMiddle(page, sprite)) && capture(page));
  expectNoKeyColour(before, 'the street');
  await page.keyDown('ArrowRight');
  const walking = await waitUntil('RIGHT to walk the player along the street', async () => {
    const now = await capture(page);
    return !rows({rgb: now}, BUILDING_BAND).equals(rows({rgb: before}, BUILDING_BAND)) &&
           !(await standingInTheMiddle(page, sprite)) && now;
  });
  expectNoKeyColour(walking, 'the street during the walk');
  // Losing the focus releases the held key: the player stops with the key still down.
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await waitUntil('the player to stop when the page lost focus', () =>
    standingInTheMiddle(page, sprite));
  const stopped = await capture(page, BUILDING_BAND);
  await sleep(500);
  if (!stopped.equals(await capture(page, BUILDING_BAND))) {
    throw new Failure('the street still scrolls after the page lost focus');
  }
  await page.keyUp('ArrowRight');
  await page.click('#legend summary');
  const [scrolled, scrollable] = await page.evaluate(() =>
    [window.scrollY, document.documentElement.scrollHeight > window.innerHeight]);
  await page.keyDown('ArrowDown');
  await page.keyUp('ArrowDown');
  const scrolledAfter = await page.evaluate(() => window.scrollY);
  if (!scrollable) throw new Failure('the page is too short to show whether arrows scroll it');
  if (scrolled !== 0 || scrolledAfter !== 0) {
    throw new Failure('the arrow keys scrolled the page by ' + Math.max(scrolled, scrolledAfter) + ' px');
  }

  await holdUntilShows(page, 'ArrowUp', native.mail, MAIL_TOP_BAND, 'the list of errands');
  await sleep(500);
  await expectShows(page, native.mail, MAIL_TOP_BAND, 'the list of errands (settled)');

  // Each skip costs $1 and a held 1 skips again every 15 frames, so the money runs out.
  await page.keyDown('1');
  const pacing = await page.evaluate(async () => {
    const times = [];
    const count = window.Module.onFlip;
    window.Module.onFlip = () => {
      times.push(performance.now());
      count();
    };
    await new Promise((resolve) => setTimeout(resolve, 5000));
    window.Module.onFlip = count;
    const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
    return {fps: ((times.length - 1) * 1000) / (times[times.length - 1] - times[0]),
            median: gaps[gaps.length >> 1], slowest: gaps[gaps.length - 1]};
  });
  await waitUntilShows(page, native.gameover, [0, H], 'the end of the day', 60000);
  await page.keyUp('1');
  console.log('while playing: ' + pacing.fps.toFixed(1) + ' frames a second, ' +
              pacing.median.toFixed(1) + ' ms from flip to flip (median), the slowest ' +
              pacing.slowest.toFixed(1) + ' ms');
  // The game's own pace is 30 frames a second: the usual time from flip to flip, which the
  // pauses of a busy machine (three browsers side by side on two cores) leave as it is.
  const pace = 1000 / pacing.median;
  if (pace < 27 || pace > 31) {
    throw new Failure('the game ran at ' + pace.toFixed(1) +
                      ' frames a second (from the median time from flip to flip)');
  }

  await waitUntil('the offer of a new day', async () =>
    (await pageState(page)).exitCode === 0 &&
    page.evaluate(() => document.querySelector('#notice button') !== null), 30000);
  await page.click('#notice button');
  await waitUntil('the title screen of a new day', async () =>
    (await pageState(page)).flips > 0 && shows(page, native.title));
  expectNoErrors(await page.errors());
  await page.close();
}

// The day the desktop's frame logger plays: the game seeds rand() with the clock's seconds.
// Its first battle of wits comes after more than 700 frames of walking, more than a case
// walks, so that none stops a walk that a case holds to the street.
function seedTheDay() {
  Date.now = () => 1000;
}

// What the game tells the page of each frame (Module.onGameText), kept in quorvaneTextLog
// beside whatever the page does with it.
function recordGameText() {
  window.quorvaneTextLog = [];
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;
      module = value;
      const pageHook = module.onGameText;
      module.onGameText = (shown) => {
        window.quorvaneTextLog.push(shown);
        if (pageHook) pageHook(shown);
      };
    },
  });
}

// The text slots of the frame the game told the page of last, by slot.
async function lastTexts(page) {
  return page.evaluate(() => {
    const texts = {};
    for (const entry of window.quorvaneTextLog[window.quorvaneTextLog.length - 1] || []) {
      if (entry.slot) texts[entry.slot] = entry.text;
    }
    return texts;
  });
}

// The dollars of a money line ("$19.00").
function dollars(line) {
  return Number(/^\$(-?\d+)\.00$/.exec(line)[1]);
}

// Every key the page saw go down, and whether its default action was held back by the time the
// event reached the window.
function recordKeyDefaults() {
  window.quorvaneKeyDefaults = [];
  window.addEventListener('keydown', (event) => {
    window.quorvaneKeyDefaults.push({key: event.key, ctrl: event.ctrlKey, prevented: event.defaultPrevented});
  });
}

async function keysLeftToThePage({engine, url, native}) {
  const page = await engine.open(url, {width: 900, height: 700}, [recordKeyDefaults]);
  await waitUntilShows(page, native.title, [0, H], 'the title screen');
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  if (await focused() !== 'screen') throw new Failure('the game has no keyboard focus on load');
  const press = async (key) => {
    await page.keyDown(key);
    await page.keyUp(key);
  };
  await press('Tab');
  const tabbedTo = await focused();
  await page.evaluate(() => document.getElementById('screen').focus());
  for (const key of ['b', 'Backspace', 'ArrowDown', 'ArrowLeft', '1']) await press(key);
  await page.keyDown('Control');
  await press('a');
  await page.keyUp('Control');
  // In the order of `want`'s fields, whichever order a driver gives them in.
  const seen = (await page.evaluate(() => window.quorvaneKeyDefaults.splice(0)))
    .map(({key, ctrl, prevented}) => ({key, ctrl, prevented}));
  const want = [{key: 'Tab', ctrl: false, prevented: false}, {key: 'b', ctrl: false, prevented: false},
                {key: 'Backspace', ctrl: false, prevented: false}, {key: 'ArrowDown', ctrl: false, prevented: true},
                {key: 'ArrowLeft', ctrl: false, prevented: true}, {key: '1', ctrl: false, prevented: true},
                {key: 'Control', ctrl: true, prevented: false}, {key: 'a', ctrl: true, prevented: false}];
  if (JSON.stringify(seen) !== JSON.stringify(want)) {
    throw new Failure('the keys the page kept and the game took: ' + JSON.stringify(seen) + ', not ' +
                      JSON.stringify(want));
  }
  if (tabbedTo === 'screen') throw new Failure('Tab left the focus on the game');
  // Ctrl+A selected the page's text, as it does on any page.
  if (!(await page.evaluate(() => String(getSelection())))) throw new Failure('Ctrl+A selected nothing');
  // Nothing the page kept reached the game: still the title.
  await expectShows(page, native.title, [0, H], 'the title after the page\'s own keys');
  expectNoErrors(await page.errors());
  await page.close();
}

// What a player sees of the page: its size and scroll, the game's box, and each touch
// button shown, by its accessible name.
async function pageLayout(page) {
  const seen = await page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
    };
    const canvas = document.getElementById('screen');
    const legend = document.getElementById('legend');
    return {
      layout: window.quorvanePage.layout,
      width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
      scrollWidth: document.documentElement.scrollWidth,
      scrollHeight: document.documentElement.scrollHeight,
      game: box(canvas), rendering: getComputedStyle(canvas).imageRendering,
      legend: legend.open ? box(legend.querySelector('table')) : null,
      legendCut: legend.open && legend.getBoundingClientRect().bottom >
                 Math.min(innerHeight, document.getElementById('side').getBoundingClientRect().bottom) + 0.5,
      fullscreen: document.fullscreenEnabled,
      fullscreenButton: !document.getElementById('fullscreen').hidden,
    };
  });
  seen.buttons = {};
  for (const name of BUTTON_NAMES) {
    const box = await page.buttonBox(name);
    if (box) seen.buttons[name] = box;
  }
  return seen;
}

async function shoot(page, work, name) {
  fs.mkdirSync(path.join(work, 'layouts'), {recursive: true});
  await page.screenshot(path.join(work, 'layouts', name + '.png'));
}

// The figures every layout must meet, and those of its kind of screen. The game and the
// buttons keep out of the screen's unsafe edges (`safeArea`, none by default).
function expectLayout(seen, what, {left = 0, top = 0, right = 0, bottom = 0} = {}) {
  const fail = (text) => {
    throw new Failure(what + ': ' + text + ' ' + JSON.stringify(seen));
  };
  const game = seen.game;
  const outside = (b) => b.left < left || b.top < top || b.right > seen.width - right ||
                         b.bottom > seen.height - bottom;
  if (seen.scrollWidth > seen.width || seen.scrollHeight > seen.height) fail('the page scrolls');
  if (outside(game)) fail('the game runs off the page or into its unsafe edges');
  if (Math.abs(game.width * 3 - game.height * 4) > 4 || seen.rendering !== 'pixelated') {
    fail('the game is not shown at 4:3 with sharp pixels');
  }
  if (seen.fullscreenButton !== seen.fullscreen) fail('the fullscreen button does not match the browser');
  const touch = seen.layout === 'portrait' || seen.layout === 'landscape';
  const names = Object.keys(seen.buttons);
  if (!touch) {
    if (names.length) fail('a desktop without touch shows the buttons ' + names);
    return;
  }
  if (names.length !== BUTTON_NAMES.length) fail('the touch buttons shown are ' + names);
  for (const [name, b] of Object.entries(seen.buttons)) {
    if (b.width < 48 || b.height < 48) fail('the button ' + name + ' is smaller than a thumb');
    if (outside({left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height})) {
      fail('the button ' + name + ' is off the page or in its unsafe edges');
    }
    const left = ['LEFT', 'RIGHT', 'UP'].includes(name);
    const placed = seen.layout === 'portrait' ? b.y >= game.bottom :
      left ? b.x + b.width <= game.left : b.x >= game.right;
    if (!placed) fail('the button ' + name + ' is not ' + (seen.layout === 'portrait' ? 'below' : 'beside') + ' the game');
  }
}

async function layouts({engine, url, args}) {
  // A browser without the Fullscreen API (as on a phone) shows no fullscreen button.
  const noFullscreen = () => {
    for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled']) {
      Object.defineProperty(Document.prototype, name, {get: () => false});
    }
  };
  // Windows without touch show the whole game without scrolling (expectLayout), with the
  // legend beside it, open where it fits there, or folded below it.
  const legendBesideOrFolded = (s) => (s.layout === 'beside' && !s.legendCut) || !s.legend;
  const devices = [
    ['phone portrait', PHONE_PORTRAIT, (s) => s.game.width >= 0.95 * s.width, noFullscreen],
    ['phone landscape', PHONE_LANDSCAPE, (s) => s.game.height >= 0.85 * s.height],
    // An iPhone's notch and rounded corners, turned to landscape.
    ...(engine.safeAreas ? [['notched phone landscape',
                             {...PHONE_LANDSCAPE, safeArea: {left: 47, right: 47, top: 0, bottom: 21}},
                             (s) => s.game.height >= 0.85 * s.height]] : []),
    ['tablet', TABLET, (s) => s.layout === 'portrait'],
    ['short desktop', {width: 1280, height: 600}, legendBesideOrFolded],
    ['small laptop', {width: 1024, height: 600}, legendBesideOrFolded],
    ['short window', {width: 844, height: 390}, legendBesideOrFolded],
    ['game-sized window', {width: 640, height: 480}, legendBesideOrFolded],
    ['desktop', DESKTOP, (s) => s.game.width * s.ratio === 2 * W && s.game.height * s.ratio === 2 * H &&
                                s.legend && s.legend.left >= s.game.right],
  ];
  for (const [name, viewport, fits, ...scripts] of devices) {
    const page = await engine.open(url, viewport, scripts);
    await waitUntil(name + ': the first frame', async () => (await pageState(page)).flips > 0);
    await shoot(page, args.work, name.replace(' ', '-'));
    const seen = await pageLayout(page);
    expectLayout(seen, name, viewport.safeArea);
    if (!fits(seen)) throw new Failure(name + ': the game does not fill its room ' + JSON.stringify(seen));
    console.log(name + ' (' + seen.width + ' x ' + seen.height + ' CSS px, ' +
                seen.ratio + ' device px each): ' + seen.layout + ', the game ' +
                seen.game.width.toFixed(1) + ' x ' + seen.game.height.toFixed(1) + ' CSS px at ' +
                (seen.game.width * seen.ratio / W).toFixed(3) + ' device px per game pixel');
    if (name === 'desktop') {
      await page.click('#fullscreen');
      await waitUntil('fullscreen', () => page.evaluate(() => document.fullscreenElement !== null));
    }
    expectNoErrors(await page.errors());
    await page.close();
  }
}

// Real touches: each finger by its own id, on a button by its name.
class Fingers {
  constructor(page) {
    this.page = page;
    this.at = new Map();
  }

  async button(name) {
    const box = await this.page.buttonBox(name);
    if (!box) throw new Failure('no button named ' + name);
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  }

  async down(id, name) {
    const {x, y} = await this.button(name);
    this.at.set(id, {x, y});
    await this.page.touchDown(id, x, y);
  }

  async slide(id, name) {
    const to = await this.button(name);
    const from = this.at.get(id);
    for (const f of [0.25, 0.5, 0.75, 1]) {
      await this.page.touchMove(id, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    }
    this.at.set(id, to);
  }

  async up(id) {
    this.at.delete(id);
    await this.page.touchUp(id);
  }

  // Down long enough for a frame of the game to see it, as a finger's tap is.
  async tap(id, name) {
    await this.down(id, name);
    await sleep(150);
    await this.up(id);
  }
}

// The street scrolls while `act` holds a key, and stops once `release` lets go of it.
async function expectWalkAndStop(page, native, act, release, what) {
  const sprite = native.playerIdle;
  const before = await waitUntil(what + ': the player standing', async () =>
    (await standingInTheMiddle(page, sprite)) && capture(page, BUILDING_BAND));
  await act();
  await waitUntil(what + ': the street to scroll', async () =>
    !(await capture(page, BUILDING_BAND)).equals(before) && !(await standingInTheMiddle(page, sprite)));
  await release();
  await waitUntil(what + ': the player to stop', () => standingInTheMiddle(page, sprite));
  const stopped = await capture(page, BUILDING_BAND);
  await sleep(300);
  if (!stopped.equals(await capture(page, BUILDING_BAND))) throw new Failure(what + ': the street still scrolls');
}

// The page gives the screen lock a try and takes the refusal quietly.
function refuseWakeLock() {
  window.quorvaneWakeLockAsked = 0;
  Object.defineProperty(Navigator.prototype, 'wakeLock', {get: () => ({
    request: () => {
      window.quorvaneWakeLockAsked++;
      return Promise.reject(new DOMException('refused', 'NotAllowedError'));
    },
  })});
}

async function aDayByTouch({engine, url, native}) {
  const page = await engine.open(url, PHONE_PORTRAIT, [seedTheDay, refuseWakeLock]);
  await waitUntilShows(page, native.title, [0, H], 'the title screen on a phone');
  const fingers = new Fingers(page);

  // Nothing but the game answers a finger: no double-tap zoom, no scroll, no menu.
  const box = await page.evaluate(() => {
    const {left, top, width, height} = document.getElementById('screen').getBoundingClientRect();
    return {left, top, width, height};
  });
  const middle = {x: box.left + box.width / 2, y: box.top + box.height / 2};
  for (let i = 0; i < 2; i++) {
    await page.touchDown(9, middle.x, middle.y);
    await page.touchUp(9);
  }
  // A swipe up the game, from its bottom to its top.
  await page.touchDown(9, middle.x, box.top + box.height - 8);
  for (let y = box.top + box.height - 48; y > box.top; y -= 40) await page.touchMove(9, middle.x - 60, y);
  await page.touchUp(9);
  const still = await page.evaluate(() => {
    const menu = (element) => !element.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true}));
    // WebKit knows the property by its prefixed name only.
    const style = getComputedStyle(document.documentElement);
    return {zoom: visualViewport.scale, x: scrollX, y: scrollY, selection: String(getSelection()),
            menus: menu(document.getElementById('screen')) && menu(document.querySelector('.pad button')),
            selectable: style.userSelect ?? style.webkitUserSelect};
  });
  if (still.zoom !== 1 || still.x !== 0 || still.y !== 0 || still.selection || !still.menus ||
      still.selectable !== 'none') {
    throw new Failure('the page answers touches itself: ' + JSON.stringify(still));
  }

  // A tap with no pause between the finger's touch and its lift, over before the next frame:
  // it counts all the same.
  await fingers.down(1, 'UP');
  await fingers.up(1);
  await waitUntilShows(page, native.credits, [0, H], 'the credits after UP is tapped without a pause');
  const sprite = native.playerIdle;
  if (engine.fingers > 1) {
    // RIGHT held while A is tapped: A leaves the credits, and the player walks on after A
    // until RIGHT is let go.
    await fingers.down(1, 'RIGHT');
    // Held until it counts: the credits take no key for a moment after they open.
    await fingers.down(2, 'A');
    await waitUntilShows(page, native.street, TOP_BAND, 'the street after A is tapped');
    await fingers.up(2);
    const walked = await capture(page, BUILDING_BAND);
    await waitUntil('RIGHT, held while A was tapped, to walk on', async () =>
      !(await capture(page, BUILDING_BAND)).equals(walked) && !(await standingInTheMiddle(page, sprite)));
    await fingers.up(1);
    await waitUntil('the player to stop when RIGHT is let go', () => standingInTheMiddle(page, sprite));
  } else {
    await fingers.down(1, 'A');
    await waitUntilShows(page, native.street, TOP_BAND, 'the street after A is held');
    await fingers.up(1);
  }
  // A finger sliding from LEFT to RIGHT lets go of LEFT and holds RIGHT.
  await expectWalkAndStop(page, native, async () => {
    await fingers.down(1, 'LEFT');
    await sleep(150);
    await fingers.slide(1, 'RIGHT');
    // On RIGHT long enough for the game to see it: the street scrolled already, to the left.
    await sleep(150);
  }, () => fingers.up(1), 'a finger sliding from LEFT to RIGHT');
  // The page losing the focus lets go of what a finger holds, for good.
  await expectWalkAndStop(page, native, () => fingers.down(1, 'RIGHT'),
                          () => page.evaluate(() => window.dispatchEvent(new Event('blur'))),
                          'RIGHT held until the page loses the focus');
  await fingers.up(1);
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await sleep(300);
  if (!(await standingInTheMiddle(page, sprite))) throw new Failure('RIGHT is held again with the focus back');

  // Turned to landscape, the page lays itself out again at once.
  await page.setViewport(PHONE_LANDSCAPE);
  await sleep(100);
  expectLayout(await pageLayout(page), 'the phone turned to landscape');
  await fingers.tap(1, 'UP');
  await waitUntilShows(page, native.mail, MAIL_TOP_BAND, 'the list of errands after UP is tapped');
  await fingers.down(1, '1');
  await waitUntilShows(page, native.gameover, [0, H], 'the end of the day with 1 held', 60000);
  await fingers.up(1);
  if (!(await page.evaluate(() => window.quorvaneWakeLockAsked))) {
    throw new Failure('the page did not ask to keep the screen on');
  }
  expectNoErrors(await page.errors());
  await page.close();
}

// A controller that the test moves: navigator.getGamepads gives it once it is connected, which
// its first press does, as a browser reveals a controller only once a button is pressed.
function scriptedController() {
  const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
  const pad = {id: 'scripted', index: 0, connected: true, mapping: 'standard', timestamp: 0,
               axes: [0, 0, 0, 0], buttons};
  let connected = false;
  navigator.getGamepads = () => [connected ? pad : null, null, null, null];
  window.quorvaneController = {
    connect(on) {
      connected = on;
      const event = new Event(on ? 'gamepadconnected' : 'gamepaddisconnected');
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
    press(index, on) {
      buttons[index] = {pressed: on, touched: on, value: on ? 1 : 0};
      if (on && !connected) this.connect(true);
    },
    stick(x, y) {
      pad.axes = [x, y, 0, 0];
    },
  };
}

async function aDayByController({engine, url, native}) {
  const page = await engine.open(url, {width: 1280, height: 800}, [seedTheDay, recordGameText, scriptedController]);
  await waitUntilShows(page, native.title, [0, H], 'the title screen');
  const pad = (method, ...values) => page.evaluate((m, v) => window.quorvaneController[m](...v), method, values);
  const tap = async (button) => {
    await pad('press', button, true);
    await sleep(150);
    await pad('press', button, false);
  };
  await tap(0);
  await waitUntilShows(page, native.street, TOP_BAND, 'the street after the bottom face button');
  // The stick: nothing below half its travel; once held, held down to a fifth of it.
  await pad('stick', 0.45, 0);
  await sleep(300);
  const sprite = native.playerIdle;
  if (!(await standingInTheMiddle(page, sprite))) throw new Failure('the stick walks inside its dead zone');
  await expectWalkAndStop(page, native, async () => {
    await pad('stick', 0.6, 0.1);
    await sleep(150);
    await pad('stick', 0.25, 0);
  }, () => pad('stick', 0.1, 0), 'the stick pushed right, then eased back');
  // A controller that is gone lets go of what it held.
  await expectWalkAndStop(page, native, () => pad('press', 15, true), () => pad('connect', false),
                          'the d-pad held, then the controller disconnected');
  await pad('press', 15, false);
  await pad('connect', true);
  // RIGHT held on the keyboard and the d-pad at once counts once: letting go of the d-pad
  // first leaves it held.
  await expectWalkAndStop(page, native, async () => {
    await pad('press', 15, true);
    await sleep(100);
    await page.keyDown('ArrowRight');
    await pad('press', 15, false);
    await sleep(300);
  }, () => page.keyUp('ArrowRight'), 'RIGHT held on the keyboard and the d-pad, the d-pad let go first');
  await tap(12);
  await waitUntilShows(page, native.mail, MAIL_TOP_BAND, 'the list of errands after the d-pad up');
  // The top face button is 2 and the right one 3: each skips its errand, which costs $1 and
  // leaves the other two as they were (the skipped one is drawn anew).
  for (const [button, skipped, what] of [[3, 'mission2', 'the top face button'],
                                         [1, 'mission3', 'the right face button']]) {
    // The list takes no key for 15 frames after it opens, and after a skip.
    await framesPass(page, 18, 'the list to take keys again');
    const before = await lastTexts(page);
    await tap(button);
    const after = await waitUntil(what + ' to skip an errand', async () => {
      const now = await lastTexts(page);
      return now.money !== before.money && now;
    });
    const paid = dollars(before.money) - dollars(after.money);
    const others = ['mission1', 'mission2', 'mission3'].filter((slot) => slot !== skipped);
    if (paid !== 1 || others.some((slot) => after[slot] !== before[slot])) {
      throw new Failure(what + ' did not skip ' + skipped + ' alone: ' + JSON.stringify({before, after}));
    }
  }
  await pad('press', 2, true);
  await waitUntilShows(page, native.gameover, [0, H], 'the end of the day with the left face button held', 60000);
  await pad('press', 2, false);
  expectNoErrors(await page.errors());
  await page.close();
}

// What the game hands the page at a few moments of a day (Module.onGameText: its text lines
// and pictures in drawing order), as the page's own tests give it.
const STATUS = 'Currently in Little Andorra at 11:05';
const SUBWAY_PROMPT = 'Press A to leave the subway.  Press left to go to Ostrell Avenue.  ' +
                      'Press right to go to Red Hook.';
const ERRANDS = ["Could you deliver a message to Happy Tiger Chinese in east Red Hook, 'The order is ready.'",
                 'Meet me at Cobbler Joe in west Ostrell Avenue at 1:30.',
                 "Could you deliver a message to Lucky Laundry in west Little Andorra, 'Your shirts are done.'"];
const CHALLENGE = 'A homeless man challenges you to a battle of wits...';
const street = (...over) => [{picture: 'bg.bmp'}, {picture: 'buildingtops.bmp'}, {picture: 'signs.bmp'},
                             {picture: 'playerIdle.bmp'}, ...over];
const hud = (status, prompt, money) => [{slot: 'message1', text: status}, {slot: 'message2', text: prompt},
                                        {slot: 'money', text: money}];
const SHOWN = {
  street: [...street(), ...hud(STATUS, 'Press A to wait for the bus.', '$20.00')],
  card: [...street({picture: 'randenc.bmp'}, {slot: 'encounter', text: CHALLENGE}),
         ...hud(STATUS, 'No action for A key.', '$18.00')],
  // The list over a battle of wits, and over a station with the subway's long prompt.
  list: [...street({picture: 'randenc.bmp'}, {slot: 'encounter', text: CHALLENGE}, {picture: 'mail.bmp'},
                   ...ERRANDS.map((text, i) => ({slot: 'mission' + (i + 1), text}))),
         ...hud(STATUS, 'No action for A key.', '$18.00')],
  listInStation: [{picture: 'bg.bmp'}, {picture: 'subwaystation.bmp'}, {slot: 'mission1', text: 'Red Hook'},
                  {picture: 'mail.bmp'}, ...ERRANDS.map((text, i) => ({slot: 'mission' + (i + 1), text})),
                  ...hud(STATUS, SUBWAY_PROMPT, '$20.00')],
  title: [{picture: 'titlescreen.bmp'}],
};

// The page's words as a player sees them: each line of text shown (the status line, the
// money, each row), its font size, its line boxes, the box that shows them, and what a
// screen reader is told of it.
async function wordsSeen(page) {
  return page.evaluate(() => {
    const box = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom});
    const words = document.getElementById('words');
    const lines = [...words.querySelectorAll('#status, #money, #said > p')].filter((e) => e.textContent)
      .map((element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        return {text: [...element.children].map((c) => c.textContent).join('\t') || element.textContent,
                fontSize: parseFloat(getComputedStyle(element).fontSize),
                boxes: [...range.getClientRects()].map(box)};
      });
    const live = document.querySelector('#words [aria-live]');
    return {lines, shownIn: box(words.getBoundingClientRect()), window: {width: innerWidth, height: innerHeight},
            game: box(document.getElementById('screen').getBoundingClientRect()),
            buttons: [...document.querySelectorAll('.pad button')].map((b) => box(b.getBoundingClientRect()))
              .filter((b) => b.right > b.left),
            live: live && live.textContent,
            notice: {text: document.getElementById('notice').textContent,
                     height: document.getElementById('notice').getBoundingClientRect().height},
            font: [...document.fonts].some((f) => f.family === 'quorvane-words' && f.status === 'loaded'),
            fontFamily: getComputedStyle(words).fontFamily};
  });
}

function overlap(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Each of `texts` shows as a line of page text a player can read: at least 14 CSS px, inside
// the window and the box that shows it, clear of every button; in portrait clear of the game,
// and with the page's notice taking none of the band while it has nothing to say; in landscape
// over none of the game's rows above `coverFrom` (on the street the player's feet stand on row
// 328; a list or a title is all words).
const FEET = 329;
function expectReadable(seen, texts, layout, coverFrom, what) {
  const fail = (text) => {
    throw new Failure(what + ': ' + text + ' ' + JSON.stringify(seen));
  };
  if (!seen.font || !/quorvane-words/.test(seen.fontFamily)) fail('the words are not in the game\'s font');
  if (layout === 'portrait' && !seen.notice.text && seen.notice.height > 0) {
    fail('the empty notice takes ' + seen.notice.height + ' px of the band');
  }
  const allowed = seen.game.top + (seen.game.bottom - seen.game.top) * coverFrom / H;
  for (const text of texts) {
    const line = seen.lines.find((l) => l.text === text);
    if (!line) fail('"' + text + '" is not shown');
    if (line.fontSize < 14) fail('"' + text + '" is smaller than 14 px');
    for (const b of line.boxes) {
      if (b.left < 0 || b.top < 0 || b.right > seen.window.width || b.bottom > seen.window.height ||
          b.left < seen.shownIn.left || b.top < seen.shownIn.top || b.right > seen.shownIn.right + 0.5 ||
          b.bottom > seen.shownIn.bottom + 0.5) {
        fail('"' + text + '" is not all in view');
      }
      if (seen.buttons.some((button) => overlap(b, button))) fail('"' + text + '" lies over a button');
      if (layout === 'portrait' && overlap(b, seen.game)) fail('"' + text + '" lies over the game');
      if (layout === 'landscape' && overlap(b, seen.game) && b.top < allowed) {
        fail('"' + text + '" covers the game above row ' + coverFrom);
      }
    }
  }
}

// The page with the game's own text hook held back, so that only the test tells it what the
// game shows: window.quorvaneShowGameText.
function holdBackGameText() {
  let module;
  const ignore = () => {};
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    // The game's script sets Module again, as it found it.
    set: (value) => {
      module = value;
      if (module.onGameText === ignore) return;
      window.quorvaneShowGameText = module.onGameText;
      module.onGameText = ignore;
    },
  });
}

// The game's words as page text on every touch layout and on a small desktop, from what the
// game hands over: readable where the game draws them too small, the words printed on its
// pictures from the media generator's table, what a picture of the whole screen hides left
// out, a line gone when the game stops showing it, and a live region that hears the prompt
// and the cards but not the clock.
async function gameWords({engine, url, args}) {
  const table = JSON.parse(fs.readFileSync(path.join(args.site, 'pictureWords.json'), 'utf8')).pictures;
  const pictureRows = (name) => table[name].rows.filter((row) => row.text).map((row) => row.text.join('\t'));
  const screens = [['phone portrait', PHONE_PORTRAIT, 'portrait'], ['phone landscape', PHONE_LANDSCAPE, 'landscape'],
                   ['tablet', TABLET, 'portrait'], ['small laptop', {width: 1024, height: 600}, 'beside']];
  for (const [name, viewport, layout] of screens) {
    const page = await engine.open(url, viewport, [holdBackGameText]);
    await waitUntil(name + ': the first frame', async () => (await pageState(page)).flips > 0);
    const show = (shown) => page.evaluate((s) => window.quorvaneShowGameText(s), shown);
    const seenAfter = async (shown) => {
      await show(shown);
      return waitUntil(name + ': the game\'s words in its font', async () => {
        const seen = await wordsSeen(page);
        return seen.font && seen.lines.length && seen;
      });
    };
    if ((await pageState(page)).layout !== layout) throw new Failure(name + ': not laid out as ' + layout);

    let seen = await seenAfter(SHOWN.street);
    expectReadable(seen, [STATUS, '$20.00', 'Press A to wait for the bus.'], layout, FEET, name + ', on the street');
    if (!seen.live.includes('Press A to wait for the bus.') || seen.live.includes(STATUS)) {
      throw new Failure(name + ': the live region holds ' + JSON.stringify(seen.live));
    }
    seen = await seenAfter(SHOWN.card);
    expectReadable(seen, [CHALLENGE, ...pictureRows('randenc.bmp'), 'No action for A key.'], layout, FEET,
                   name + ', in a battle of wits');
    // All of the list; what it hides (the card, the station) left out; over a station, with
    // the longest prompt, at least the errands and the prompt in view.
    seen = await seenAfter(SHOWN.list);
    expectReadable(seen, [...ERRANDS, ...pictureRows('mail.bmp'), 'No action for A key.'], layout, 0,
                   name + ', the list');
    seen = await seenAfter(SHOWN.listInStation);
    expectReadable(seen, [...ERRANDS, SUBWAY_PROMPT], layout, 0, name + ', the list in a station');
    for (const hidden of [SHOWN.list, SHOWN.listInStation]) {
      seen = await seenAfter(hidden);
      if (seen.lines.some((l) => /EXIT|Battle of wits|^Red Hook$/.test(l.text) || l.text === CHALLENGE)) {
        throw new Failure(name + ': words hidden under the list still show ' + JSON.stringify(seen.lines));
      }
    }
    seen = await seenAfter(SHOWN.title);
    expectReadable(seen, pictureRows('titlescreen.bmp'), layout, 0, name + ', the title');
    if (seen.lines.length !== pictureRows('titlescreen.bmp').length) {
      throw new Failure(name + ': on the title the page shows ' + JSON.stringify(seen.lines));
    }

    // The clock ticks, the money changes: nothing for a screen reader. A new prompt is.
    await show(SHOWN.street);
    const announced = await page.evaluate(async (next, prompt) => {
      const changes = [];
      const live = document.querySelector('#words [aria-live]');
      const observer = new MutationObserver((records) => changes.push(...records.map((r) => r.type)));
      observer.observe(live, {subtree: true, childList: true, characterData: true});
      const shown = (status, prompt, money) => next.map((item) =>
        ({...item, text: {message1: status, message2: prompt, money}[item.slot] || item.text}));
      window.quorvaneShowGameText(shown('Currently in Little Andorra at 11:06', 'Press A to wait for the bus.', '$18.00'));
      await new Promise((resolve) => setTimeout(resolve));
      const ticks = changes.length;
      window.quorvaneShowGameText(shown('Currently in Little Andorra at 11:06', prompt, '$18.00'));
      await new Promise((resolve) => setTimeout(resolve));
      observer.disconnect();
      return {ticks, prompt: changes.length - ticks, status: document.getElementById('status').textContent};
    }, SHOWN.street, 'Press A to enter the subway.');
    if (announced.ticks !== 0 || announced.prompt === 0 || !announced.status.endsWith('11:06')) {
      throw new Failure(name + ': the live region changed ' + JSON.stringify(announced) +
                        ' times for the clock, or not for a new prompt');
    }
    const named = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      return [canvas.getAttribute('role'), canvas.getAttribute('aria-label')];
    });
    if (named[0] !== 'application' || !named[1]) throw new Failure(name + ': the game is named ' + named);
    expectNoErrors(await page.errors());
    await page.close();
  }
}

// The game's words as the game itself hands them over, by touch on a phone in portrait and in
// landscape and on a tablet: a tap on A with no pause between touch and lift leaves the title,
// every time; on the street the status, prompt and money lines the game draws show as page
// text a player can read, the prompt and the money as the desktop game draws them in that
// frame of the same day, and the live region holds the prompt; after UP, the errands too.
async function wordsByTouch({engine, url, native}) {
  const street = {};
  for (const line of native.streetText) street[line.slot] = line.text;
  const screens = [['phone portrait', PHONE_PORTRAIT, 'portrait'], ['phone landscape', PHONE_LANDSCAPE, 'landscape'],
                   ['tablet', TABLET, 'portrait']];
  for (const [name, viewport, layout] of screens) {
    const page = await engine.open(url, viewport, [seedTheDay, recordGameText]);
    await waitUntilShows(page, native.title, [0, H], name + ': the title screen');
    const a = await page.buttonBox('A');
    await page.touchDown(1, a.x + a.width / 2, a.y + a.height / 2);
    await page.touchUp(1);
    await waitUntilShows(page, native.street, TOP_BAND, name + ': the street after a quick tap on A', 5000);
    // What the page shows against what the game told it last: the same moment.
    const showing = async (slots) => {
      const told = await lastTexts(page);
      const seen = await wordsSeen(page);
      const texts = slots.map((slot) => told[slot]);
      return texts.every((text) => text && seen.lines.some((line) => line.text === text)) && {told, seen, texts};
    };
    let now = await waitUntil(name + ': the street\'s words on the page', () => showing(['message1', 'message2', 'money']));
    expectReadable(now.seen, now.texts, layout, FEET, name + ', on the street');
    if (now.told.message2 !== street.message2 || now.told.money !== street.money) {
      throw new Failure(name + ': on the street the page shows ' + JSON.stringify(now.told) +
                        ', the desktop game draws ' + JSON.stringify(street));
    }
    if (!now.seen.live.includes(street.message2)) {
      throw new Failure(name + ': the live region holds ' + JSON.stringify(now.seen.live));
    }
    // UP once the game takes keys again after A (its cooldown of 10 frames).
    await framesPass(page, 15, name + ': the game to take keys again');
    await new Fingers(page).tap(1, 'UP');
    await waitUntilShows(page, native.mail, MAIL_TOP_BAND, name + ': the list of errands after UP');
    now = await waitUntil(name + ': the errands on the page', () => showing(['mission1', 'mission2', 'mission3']));
    expectReadable(now.seen, now.texts, layout, 0, name + ', the list');
    expectNoErrors(await page.errors());
    await page.close();
  }
}

// Whether the page's browser keeps an HTTP cache: the host's probe, fetched twice as the
// service worker fills its copy (`force-cache`), comes to the host once.
async function keepsHttpCache(page, host) {
  host.requests = [];
  await page.evaluate(async (probe) => {
    for (let i = 0; i < 2; i++) await (await fetch(probe, {cache: 'force-cache'})).text();
  }, PROBE);
  const asked = host.requests.filter((name) => name === PROBE).length;
  host.requests = null;
  return asked === 1;
}

// The files of the site as the host serves them, by path.
function siteFiles(dir, prefix = '/') {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => entry.isDirectory() ?
    siteFiles(path.join(dir, entry.name), prefix + entry.name + '/') : [prefix + entry.name]);
}

// A first visit downloads every file of the site once: the page, the game's code and media,
// and what the service worker keeps for offline (what the page hands it, or from the HTTP
// cache). The page's address and index.html are one file. The page cannot hand the worker
// its own document, so where the browser keeps no HTTP cache the worker downloads that once
// more; everything else still comes once.
const NOT_HANDED_OVER = ['/index.html'];
async function oneDownload({engine, url, native, args, host}) {
  host.requests = [];
  const page = await engine.open(url, {width: 900, height: 700}, []);
  await waitUntilShows(page, native.title, [0, H], 'the title screen');
  await waitUntil('the offline copy', () => page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'));
  const counts = {};
  for (const name of host.requests.map((n) => n === '/' ? '/index.html' : n)) counts[name] = (counts[name] || 0) + 1;
  const cached = await keepsHttpCache(page, host);
  const most = (name) => (!cached && NOT_HANDED_OVER.includes(name) ? 2 : 1);
  const wrong = siteFiles(path.resolve(args.site)).concat(Object.keys(counts))
    .filter((name, i, all) => all.indexOf(name) === i && !(counts[name] >= 1 && counts[name] <= most(name)));
  if (wrong.length) {
    throw new Failure('a first visit, ' + (cached ? 'with' : 'without') + ' an HTTP cache, downloads ' +
                      JSON.stringify(wrong.map((name) => [name, counts[name] || 0])) + ' (times)');
  }
  expectNoErrors(await page.errors());
  await page.close();
}

// The site with one file changed, and its service worker written anew by the build's tool.
function nextVersion(args) {
  const next = path.join(args.work, 'site-next');
  fs.rmSync(next, {recursive: true, force: true});
  fs.cpSync(path.resolve(args.site), next, {recursive: true});
  fs.appendFileSync(path.join(next, 'page.js'), '\nwindow.quorvaneSiteVersion = "next";\n');
  const run = childProcess.spawnSync('/usr/bin/python3', [args['site-tool'], 'worker', next], {stdio: 'inherit'});
  if (run.status !== 0) throw new Error('site.py worker failed');
  const worker = fs.readFileSync(path.join(next, 'serviceWorker.js'), 'utf8');
  return {dir: next, cache: worker.match(/const CACHE = '([^']+)'/)[1]};
}

async function offline({engine, url, native, args, host}) {
  const page = await engine.open(url, {width: 900, height: 700}, []);
  await waitUntilShows(page, native.title, [0, H], 'the title screen');
  // The page registers the worker once it has handed it the first visit's downloads.
  await waitUntil('the offline copy', () => page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'));
  // Installable: the manifest, its icons and the worker as the browser requires them.
  if (page.installabilityErrors) {
    const installabilityErrors = await page.installabilityErrors();
    if (installabilityErrors.length) {
      throw new Failure('the browser would not install the page: ' + JSON.stringify(installabilityErrors));
    }
  }
  const offlineReload = async (what) => {
    host.offline = true;
    if (page.setOffline) await page.setOffline(true);
    await page.reload();
    await waitUntilShows(page, native.title, [0, H], what);
    if (page.setOffline) await page.setOffline(false);
    host.offline = false;
  };
  await offlineReload('the title screen with the network off');

  const next = nextVersion(args);
  host.root = next.dir;
  try {
    // The next load checks for a new version and keeps the old one running; the one after
    // runs the new version, all of it.
    await page.reload();
    await waitUntil('the new version to be cached', () => page.evaluate(async () =>
      !!(await navigator.serviceWorker.getRegistration())?.waiting));
    await page.reload();
    await waitUntil('the new version to run', () => page.evaluate(() =>
      window.quorvaneSiteVersion === 'next' && window.quorvanePage.flips > 0));
    const cacheNames = await page.evaluate(() => caches.keys());
    if (JSON.stringify(cacheNames) !== JSON.stringify([next.cache])) {
      throw new Failure('the caches after the update are ' + cacheNames + ', not ' + next.cache);
    }
    await offlineReload('the new version with the network off');
    if (await page.evaluate(() => window.quorvaneSiteVersion) !== 'next') {
      throw new Failure('offline, the old version runs again');
    }
  } finally {
    host.root = path.resolve(args.site);
    host.offline = false;
  }
  expectNoErrors((await page.errors()).filter((e) => !/^request failed/.test(e)));
  await page.close();
}

// The site as files, uncompressed, within the budget.
async function size({args}) {
  let total = 0;
  const add = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) add(file);
      else total += fs.statSync(file).size;
    }
  };
  add(args.site);
  console.log('the site: ' + total + ' bytes as files');
  if (total > MB) throw new Failure('the site is ' + total + ' bytes, more than 1 MB');
}

async function missingTitle({engine, url, native}) {
  // The page's Module as the game's script finds it, with the title taken out of the packed
  // media once they are unpacked, just before the game starts.
  const removeTitle = () => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.onRuntimeInitialized = () => window.FS.unlink('/media/titlescreen.bmp');
      },
    });
  };
  const page = await engine.open(url, {width: 900, height: 700}, [removeTitle]);
  await waitUntil('the first frames', async () => (await pageState(page)).flips > 10);
  const frame = await capture(page);
  if (frame.some((value) => value !== 0)) throw new Failure('without its picture the title is not black');
  await holdUntilShows(page, 'a', native.street, TOP_BAND, 'the street with its HUD');
  expectNoErrors(await page.errors());
  await page.close();
}

// The font refused by the browser, and the font file damaged after the page made its web font
// of it (its line metrics then cannot be read): either way no game runs and the page says why.
async function refusedFont({engine, url}) {
  const refuse = () => {
    FontFace.prototype.load = () => Promise.reject(new DOMException('refused', 'NetworkError'));
  };
  const damage = () => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.onRuntimeInitialized = () => {
          const file = '/media/pf_ronda_seven.ttf';
          window.FS.writeFile(file, window.FS.readFile(file).slice(0, 200));
        };
      },
    });
  };
  for (const [how, script] of [['refused by the browser', refuse], ['cut short', damage]]) {
    const page = await engine.open(url, {width: 900, height: 700}, [script]);
    await waitUntil('the game to give up (' + how + ')', async () => (await pageState(page)).exitCode !== null);
    const seen = await page.evaluate(() => {
      const notice = document.getElementById('notice');
      return {text: notice.textContent, fault: notice.className, flips: window.quorvanePage.flips,
              exitCode: window.quorvanePage.exitCode};
    });
    if (seen.exitCode !== 1 || seen.flips !== 0) {
      throw new Failure('with its font ' + how + ' the game ran: ' + JSON.stringify(seen));
    }
    if (!/font media\/pf_ronda_seven\.ttf could not be loaded/.test(seen.text) || seen.fault !== 'fault') {
      throw new Failure('with its font ' + how + ' the page says ' + JSON.stringify(seen.text));
    }
    expectNoErrors(await page.errors());
    await page.close();
  }
}

async function main() {
  const args = parseArgs(process.argv);
  fs.mkdirSync(args.work, {recursive: true});
  fs.rmSync(path.join(args.work, 'layouts'), {recursive: true, force: true});
  const native = nativeFrames(args['native-frames'], args.work);
  const host = await serve(path.resolve(args.site));
  const url = 'http://127.0.0.1:' + host.server.address().port + '/';
  const engine = await require('./' + args.engine + '.js').start({driver: path.resolve(args.driver), host});
  if (typeof engine === 'string') {
    console.log('skipped: ' + engine);
    host.server.close();
    process.exitCode = SKIPPED;
    return;
  }
  const cases = [['a day', aDay], ['keys left to the page', keysLeftToThePage], ['layouts', layouts],
                 ['the game\'s words', gameWords], ['the game\'s words by touch', wordsByTouch],
                 ['a day by touch', aDayByTouch],
                 ['a day by controller', aDayByController], ['one download', oneDownload],
                 ['offline', offline], ['size', size],
                 ['missing title', missingTitle], ['refused font', refusedFont]]
    .filter(([name]) => !args.cases || args.cases.split(',').includes(name));
  let passed = 0;
  let failed = 0;
  try {
    for (const [name, run] of cases) {
      const started = Date.now();
      const took = () => ' (' + ((Date.now() - started) / 1000).toFixed(1) + ' s)';
      try {
        await run({engine, url, native, args, host});
        console.log('ok - ' + name + took());
        passed++;
      } catch (error) {
        if (!(error instanceof Failure)) throw error;
        console.log('FAIL - ' + name + took() + ': ' + error.message);
        failed++;
      }
    }
  } finally {
    await engine.close();
    host.server.close();
  }
  const shots = path.join(args.work, 'layouts');
  if (failed) console.log('the screenshots of each layout are in ' + shots);
  else fs.rmSync(shots, {recursive: true, force: true});
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
