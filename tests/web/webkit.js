'use strict';
// WebKitGTK (Debian's webkit2gtk-driver: WebKitWebDriver driving MiniBrowser --automation)
// through selenium-webdriver over W3C WebDriver, on a virtual X server of its own, since
// MiniBrowser has no headless mode. See browser_test.js for the interface.
//
// What this driver cannot do, and what the module does instead:
// - scripts before the page's own: the test's host puts them into the served index.html,
//   which the service worker never caches (host.js); a page it serves from its cache runs
//   without them;
// - touch: WebKit's WebDriver delivers touch actions as the mouse's pointer events, one
//   pointer for every finger. A page that asks for touch gets a touch screen's five touch
//   points from a script, which gives it the touch layout, and its buttons take the pointer;
// - device pixels per CSS pixel: always 1; a viewport is the window less MiniBrowser's
//   toolbar;
// - the page's errors: a script of the page records its uncaught errors, console errors
//   and failed loads and fetches where the next page of the same tab still reads them.

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const util = require('util');

const execFile = util.promisify(childProcess.execFile);
const DRIVER = '/usr/bin/WebKitWebDriver';
// Large enough for the desktop layout and the tall tablet, with the toolbar.
const SCREEN = '2000x1400x24';
// MiniBrowser's toolbar would keep its window at least 447 px wide; with the browser's own
// widgets (not the page's) drawn as small as they go, the window can be a phone's 390.
const SMALL_WIDGETS = '* { min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px; border-width: 0; }\n';
// WebDriver's codes of the keys that are no character.
const KEYS = {Backspace: '\uE003', Tab: '\uE004', Control: '\uE009', ArrowLeft: '\uE012', ArrowUp: '\uE013',
              ArrowRight: '\uE014', ArrowDown: '\uE015'};

function miniBrowser() {
  const lib = '/usr/lib';
  for (const dir of fs.readdirSync(lib)) {
    const binary = path.join(lib, dir, 'webkit2gtk-4.1', 'MiniBrowser');
    if (fs.existsSync(binary)) return binary;
  }
  return null;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Xvfb on the first free display, which it names once it is ready.
function startXvfb() {
  const xvfb = childProcess.spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'],
                                  {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve({process: xvfb, display: ':' + text.trim()});
    });
    xvfb.on('exit', () => reject(new Error('Xvfb did not start')));
  });
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Whether the WebDriver at `url` takes new sessions.
function ready(url) {
  return new Promise((resolve) => {
    http.get(url + '/status', (response) => {
      let body = '';
      response.on('data', (data) => {
        body += data;
      });
      response.on('end', () => {
        try {
          resolve(JSON.parse(body).value.ready === true);
        } catch {
          resolve(false);
        }
      });
    }).on('error', () => resolve(false));
  });
}

// WebKitWebDriver on a port that was free a moment ago; another program may take it in
// between, so a driver that ends at once tries another.
async function startDriver(display, config) {
  for (let attempt = 0; ; attempt++) {
    const port = await freePort();
    // The DMA-BUF renderer finds no graphics device on a virtual X server and paints a
    // page at under 20 frames a second there; WebKit's X11 renderer keeps pace.
    const env = {...process.env, DISPLAY: display, NO_AT_BRIDGE: '1', WEBKIT_DISABLE_DMABUF_RENDERER: '1',
                 XDG_CONFIG_HOME: config};
    // A page left open by a failed case gives way to the next.
    const driver = childProcess.spawn(DRIVER, ['--port=' + port, '--replace-on-new-session'], {stdio: 'ignore', env});
    let ended = false;
    driver.on('exit', () => {
      ended = true;
    });
    const url = 'http://127.0.0.1:' + port;
    for (let wait = 0; wait < 100 && !ended; wait++) {
      if (await ready(url)) return {process: driver, url};
      await sleep(50);
    }
    driver.kill();
    if (attempt === 2) throw new Error('WebKitWebDriver did not start');
  }
}

// Run in the page before its own scripts: what goes wrong, kept for the tab.
function recordErrors() {
  const record = (text) => {
    const errors = JSON.parse(sessionStorage.getItem('quorvaneErrors') || '[]');
    errors.push(text);
    sessionStorage.setItem('quorvaneErrors', JSON.stringify(errors));
  };
  window.addEventListener('error', (event) => {
    if (event instanceof ErrorEvent) record('page error: ' + event.message);
    else record('request failed: ' + (event.target.src || event.target.href));
  }, true);
  window.addEventListener('unhandledrejection', (event) => record('page error: ' + event.reason));
  const consoleError = console.error;
  console.error = (...args) => {
    record('console error: ' + args.join(' '));
    consoleError.apply(console, args);
  };
  const pageFetch = window.fetch;
  window.fetch = (resource, ...rest) => pageFetch(resource, ...rest).catch((error) => {
    record('request failed: ' + resource);
    throw error;
  });
}

// A touch screen's touch points, as a phone has them.
function touchScreen() {
  Object.defineProperty(Navigator.prototype, 'maxTouchPoints', {get: () => 5});
}

class WebKitPage {
  constructor(driver, command) {
    this.driver = driver;
    this.command = command;
  }

  async errors() {
    return this.driver.executeScript(() => JSON.parse(sessionStorage.getItem('quorvaneErrors') || '[]'));
  }

  // The window so large that the page inside it has the viewport's size.
  async setViewport({width, height}) {
    const size = () => this.driver.executeScript(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
    const [innerWidth, innerHeight, outerWidth, outerHeight] = await size();
    const chrome = {width: outerWidth - innerWidth, height: outerHeight - innerHeight};
    const window = this.driver.manage().window();
    await window.setRect({width: width + chrome.width, height: height + chrome.height});
    const rect = await window.getRect();
    // The page hears of its new size a moment after the window has it.
    for (let wait = 0; ; wait++) {
      const [nowWidth, nowHeight] = await size();
      if (nowWidth === rect.width - chrome.width && nowHeight === rect.height - chrome.height) return;
      if (wait === 100) throw new Error('the page keeps its size of ' + nowWidth + ' x ' + nowHeight);
      await sleep(20);
    }
  }

  evaluate(fn, ...args) {
    return this.driver.executeScript('return (' + fn + ').apply(null, arguments);', ...args);
  }

  actions(actions) {
    return this.driver.execute(new this.command.Command(this.command.Name.ACTIONS).setParameter('actions', actions));
  }

  key(type, key) {
    return this.actions([{type: 'key', id: 'keyboard', actions: [{type, value: KEYS[key] || key}]}]);
  }

  keyDown(key) {
    return this.key('keyDown', key);
  }

  keyUp(key) {
    return this.key('keyUp', key);
  }

  async click(selector) {
    await (await this.driver.findElement({css: selector})).click();
  }

  // The accessible name and role as WebKit's accessibility tree gives them; an element
  // that is not shown has none.
  async buttonBox(name) {
    for (const element of await this.driver.findElements({css: 'button, [role="button"]'})) {
      let label;
      let role;
      try {
        [label, role] = await Promise.all([element.getAccessibleName(), element.getAriaRole()]);
      } catch {
        continue;
      }
      if (label !== name || role !== 'button') continue;
      return this.driver.executeScript((element) => {
        const {x, y, width, height} = element.getBoundingClientRect();
        return {x, y, width, height};
      }, element);
    }
    return null;
  }

  pointer(actions) {
    return this.actions([{type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'}, actions}]);
  }

  touchDown(finger, x, y) {
    return this.pointer([{type: 'pointerMove', x: Math.round(x), y: Math.round(y)},
                         {type: 'pointerDown', button: 0}]);
  }

  touchMove(finger, x, y) {
    return this.pointer([{type: 'pointerMove', x: Math.round(x), y: Math.round(y)}]);
  }

  touchUp() {
    return this.pointer([{type: 'pointerUp', button: 0}]);
  }

  async screenshot(file) {
    fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  reload() {
    return this.driver.navigate().refresh();
  }

  close() {
    return this.driver.quit();
  }
}

async function start({driver, host}) {
  const browser = miniBrowser();
  if (!fs.existsSync(DRIVER) || !browser) return 'no ' + DRIVER + ' or no MiniBrowser of webkit2gtk-4.1';
  const selenium = require(path.join(driver, 'node_modules', 'selenium-webdriver'));
  const command = require(path.join(driver, 'node_modules', 'selenium-webdriver', 'lib', 'command'));
  const config = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-webkit-'));
  fs.mkdirSync(path.join(config, 'gtk-3.0'));
  fs.writeFileSync(path.join(config, 'gtk-3.0', 'gtk.css'), SMALL_WIDGETS);
  const xvfb = await startXvfb();
  const webDriver = await startDriver(xvfb.display, config);
  // A page that never finishes loading fails its case within a minute; a script may wait in
  // the page for as long as a case waits for a screen (the end of a day: a minute).
  const capabilities = {browserName: 'MiniBrowser', timeouts: {pageLoad: 60000, script: 90000},
                        'webkitgtk:browserOptions': {binary: browser, args: ['--automation']}};
  return {
    fingers: 1,
    // Each page in a browser of its own: nothing shared with another.
    async open(url, viewport, scripts) {
      const session = await new selenium.Builder().usingServer(webDriver.url).withCapabilities(capabilities).build();
      const page = new WebKitPage(session, command);
      await page.setViewport(viewport);
      // A virtual X server has no window manager to give the new window the focus.
      await execFile('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync'],
                     {env: {...process.env, DISPLAY: xvfb.display}, timeout: 10000});
      const before = [recordErrors, ...(viewport.hasTouch ? [touchScreen] : []), ...scripts];
      await session.get(host.withScripts(url, before));
      return page;
    },
    async close() {
      webDriver.process.kill();
      xvfb.process.kill();
      fs.rmSync(config, {recursive: true, force: true});
    },
  };
}

module.exports = {start};
