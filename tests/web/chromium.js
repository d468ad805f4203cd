'use strict';
// Chromium (Debian's, headless) through puppeteer-core over the DevTools protocol: device
// emulation with a screen's unsafe edges, real touch events (Input.dispatchTouchEvent) and
// the browser's verdict on installing the page. See browser_test.js for the interface.

const fs = require('fs');
const os = require('os');
const path = require('path');
const {PuppeteerPage} = require('./puppeteerPage.js');

const BROWSER = '/usr/bin/chromium';

// Chromium 156 now and then answers the request for a new context with "Session with given
// id not found" (one in ten or twenty, also with nothing else running); the next request
// gets it.
async function newContext(browser) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await browser.createBrowserContext();
    } catch (error) {
      if (attempt === 3 || !/Session with given id not found/.test(error.message)) throw error;
    }
  }
}

class ChromiumPage extends PuppeteerPage {
  constructor(context, page) {
    super(context, page);
    // The fingers on the screen, by id: every touch event names them all.
    this.points = new Map();
  }

  static newContext(browser) {
    return newContext(browser);
  }

  async devTools() {
    if (!this.session) this.session = await this.page.target().createCDPSession();
    return this.session;
  }

  // The viewport and, where it names them, the screen's unsafe edges, which last as long as
  // the DevTools session that set them.
  async setViewport({safeArea, ...viewport}) {
    await this.page.setViewport(viewport);
    if (safeArea) await (await this.devTools()).send('Emulation.setSafeAreaInsetsOverride', {insets: safeArea});
  }

  async touch(type, touchPoints) {
    await (await this.devTools()).send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  touchDown(finger, x, y) {
    this.points.set(finger, {id: finger, x, y});
    return this.touch('touchStart', [...this.points.values()]);
  }

  touchMove(finger, x, y) {
    this.points.set(finger, {id: finger, x, y});
    return this.touch('touchMove', [...this.points.values()]);
  }

  touchUp(finger) {
    const point = this.points.get(finger);
    this.points.delete(finger);
    return this.touch('touchEnd', [point]);
  }

  // Why the browser would not install the page; a context of its own counts as private
  // browsing, where nothing installs.
  async installabilityErrors() {
    const cdp = await this.page.target().createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    await cdp.detach();
    return installabilityErrors.filter((error) => error.errorId !== 'in-incognito');
  }
}

// Debian's Chromium, headless, in a profile of its own that close() removes; or, where this
// machine has no such browser, a string that says so. The first-frame benchmark uses it too.
async function launch(driver) {
  // Where the distribution packages no Chromium of its own (Ubuntu has only a snap).
  if (!fs.existsSync(BROWSER)) return 'no ' + BROWSER;
  const puppeteer = require(path.join(driver, 'node_modules', 'puppeteer-core'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: BROWSER,
    headless: true,
    // A DevTools session on the service worker keeps it busy, which holds a new version
    // back from taking over.
    targetFilter: (target) => target.type() !== 'service_worker',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           '--user-data-dir=' + profile],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

async function start({driver}) {
  const chromium = await launch(driver);
  if (typeof chromium === 'string') return chromium;
  return {
    safeAreas: true,
    // Touch points as many as a phone has.
    fingers: 10,
    open: (url, viewport, scripts) => ChromiumPage.open(chromium.browser, url, viewport, scripts),
    close: chromium.close,
  };
}

module.exports = {start, launch, newContext};
