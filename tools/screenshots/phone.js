'use strict';
// The web page on a phone in portrait, as the README shows it: Debian's Chromium, emulating a
// phone (390 x 844 CSS px at 2 device px each, touch), loads the site from a server on
// 127.0.0.1; the page's clock stands still at one instant, so the game's seed (time()) and its
// day clock are the same on every run; a finger holds the page's A button until the street
// shows, and the page is shot.
//
//   node tools/screenshots/phone.js --site DIR --driver DIR --out PNG --layout JSON
//
// writes the picture to PNG and, to JSON, what a later run must find again: the game's own
// 640 x 480 pixels (their SHA-256) and the boxes of the viewport, the game and each touch
// button. The rest of the picture is the page's text in the system's fonts, which differ
// between releases, so it is not compared; and since the rows of that text below the buttons
// push them up or down by their height, the buttons' rows are told from the topmost button.

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// The browser test's host, Chromium driver and reading of the game's pixels.
const WEB_TESTS = path.join(__dirname, '..', '..', 'tests', 'web');
const {serve} = require(path.join(WEB_TESTS, 'host.js'));
const chromium = require(path.join(WEB_TESTS, 'chromium.js'));
const {capture} = require(path.join(WEB_TESTS, 'gamePixels.js'));

const PHONE_PORTRAIT = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
// The page's clock: Date.now(), from which Emscripten's time() and SDL_GetTicks() are read.
const PAGE_CLOCK_MS = 1765432100000;
const BUTTON_NAMES = ['LEFT', 'RIGHT', 'UP', 'A', '1', '2', '3'];
const TIMEOUT_MS = 60000;
// ctest's SKIP_RETURN_CODE, as the browser test's.
const SKIPPED = 77;

function parseArgs(argv) {
  const args = {};
  for (let i = 2; i + 1 < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const name of ['site', 'driver', 'out', 'layout']) {
    if (!args[name]) throw new Error('missing --' + name);
  }
  return args;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function waitUntil(what, check) {
  const deadline = Date.now() + TIMEOUT_MS;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

// The SHA-256 of the game's own pixels (the canvas's 640 x 480, RGB).
async function gameDigest(page) {
  return crypto.createHash('sha256').update(await capture(page)).digest('hex');
}

function rounded(box) {
  const r = (v) => Math.round(v * 100) / 100;
  return {x: r(box.x), y: r(box.y), width: r(box.width), height: r(box.height)};
}

async function buttonBox(page, name) {
  const box = await page.buttonBox(name);
  if (!box) throw new Error('no touch button named ' + name);
  return box;
}

async function layout(page) {
  const seen = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {viewport: {width: innerWidth, height: innerHeight},
            game: {x: r.left, y: r.top, width: r.width, height: r.height}};
  });
  seen.game = rounded(seen.game);
  const boxes = {};
  for (const name of BUTTON_NAMES) boxes[name] = await buttonBox(page, name);
  const top = Math.min(...Object.values(boxes).map((box) => box.y));
  seen.buttons = {};
  for (const [name, box] of Object.entries(boxes)) {
    seen.buttons[name] = rounded({...box, y: box.y - top});
  }
  return seen;
}

async function shoot(browser, url, args) {
  const page = await browser.open(url, PHONE_PORTRAIT, ['Date.now = () => ' + PAGE_CLOCK_MS + ';']);
  await waitUntil('the first frame', () =>
    page.evaluate(() => window.quorvanePage && window.quorvanePage.flips > 0));
  const title = await gameDigest(page);
  // A finger on A until the street shows, as a player's tap that a frame of the game sees.
  const a = await buttonBox(page, 'A');
  await page.touchDown(1, a.x + a.width / 2, a.y + a.height / 2);
  await waitUntil('the street', async () => (await gameDigest(page)) !== title);
  await page.touchUp(1);
  // The street stands still once nothing is held: two frames alike.
  let game = null;
  await waitUntil('the street to settle', async () => {
    await sleep(200);
    const now = await gameDigest(page);
    const settled = now === game;
    game = now;
    return settled;
  });
  const seen = await layout(page);
  seen.gameSha256 = game;
  await page.screenshot(args.out);
  const errors = await page.errors();
  if (errors.length) throw new Error(errors.join('; '));
  fs.writeFileSync(args.layout, JSON.stringify(seen, null, 1) + '\n');
  await page.close();
}

async function main() {
  const args = parseArgs(process.argv);
  const browser = await chromium.start({driver: path.resolve(args.driver)});
  if (typeof browser === 'string') {
    console.log('skipped: ' + browser);
    process.exitCode = SKIPPED;
    return;
  }
  const host = await serve(path.resolve(args.site));
  const url = 'http://127.0.0.1:' + host.server.address().port + '/';
  try {
    await shoot(browser, url, args);
  } finally {
    await browser.close();
    host.server.close();
  }
}

main().catch((error) => {
  console.error(error.message || error);
  process.exitCode = 1;
});
