'use strict';
// Chromium (Debian's, headless) through puppeteer-core over the DevTools protocol: device
// emulation with a screen's unsafe edges, real touch events (Input.dispatchTouchEvent),
// offline mode and the browser's verdict on installing the page. See browser_test.js for the
// interface.

const fs = require('fs');
const os = require('os');
const path = require('path');

const BROWSER = '/usr/bin/chromium';

class ChromiumPage {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
    // The fingers on the screen, by id: every touch event names them all.
    this.points = new Map();
    page.on('pageerror', (error) => this.errors.push('page error: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push('console error: ' + message.text());
    });
    page.on('requestfailed', (request) => this.errors.push('request failed: ' + request.url()));
  }

  setViewport(viewport) {
    return this.page.setViewport(viewport);
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  keyDown(key) {
    return this.page.keyboard.down(key);
  }

  keyUp(key) {
    return this.page.keyboard.up(key);
  }

  click(selector) {
    return this.page.click(selector);
  }

  async buttonBox(name) {
    const button = await this.page.$('aria/' + name + '[role="button"]');
    if (!button) return null;
    const box = await button.boundingBox();
    await button.dispose();
    return box;
  }

  async touch(type, touchPoints) {
    if (!this.session) this.session = await this.page.target().createCDPSession();
    await this.session.send('Input.dispatchTouchEvent', {type, touchPoints});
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

  screenshot(file) {
    return this.page.screenshot({path: file});
  }

  reload() {
    return this.page.reload();
  }

  close() {
    return this.context.close();
  }

  // The browser's network off (the host answers nothing as well).
  setOffline(offline) {
    return this.page.setOfflineMode(offline);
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

async function start({driver}) {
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
  // Chromium 156 now and then answers the request for a new context with "Session with given
  // id not found" (one in ten or twenty, also with nothing else running); the next request
  // gets it.
  const newContext = async () => {
    for (let attempt = 1; ; attempt++) {
      try {
        return await browser.createBrowserContext();
      } catch (error) {
        if (attempt === 3 || !/Session with given id not found/.test(error.message)) throw error;
      }
    }
  };
  return {
    safeAreas: true,
    // Each page in a browser context of its own: no cache, worker or storage shared.
    async open(url, {safeArea, ...viewport}, scripts) {
      const context = await newContext();
      const page = new ChromiumPage(context, await context.newPage());
      await page.setViewport(viewport);
      if (safeArea) {
        // The override lasts as long as the session that set it.
        page.session = await page.page.target().createCDPSession();
        await page.session.send('Emulation.setSafeAreaInsetsOverride', {insets: safeArea});
      }
      for (const script of scripts) await page.page.evaluateOnNewDocument(script);
      await page.page.goto(url);
      return page;
    },
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

module.exports = {start};
