'use strict';
// A page through puppeteer-core, the part of the engine interface (browser_test.js) that
// Chromium and Firefox share; their modules add touch and what only their driver gives.

class PuppeteerPage {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push('page error: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push('console error: ' + message.text());
    });
    page.on('requestfailed', (request) => this.problems.push('request failed: ' + request.url()));
  }

  async errors() {
    return this.problems;
  }

  // A page of a browser context of its own, with `scripts` run before the page's own.
  static async open(browser, url, viewport, scripts) {
    const context = await this.newContext(browser);
    const page = new this(context, await context.newPage());
    await page.setViewport(viewport);
    for (const script of scripts) await page.page.evaluateOnNewDocument(script);
    await page.page.goto(url);
    return page;
  }

  static newContext(browser) {
    return browser.createBrowserContext();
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

  screenshot(file) {
    return this.page.screenshot({path: file});
  }

  // The browser's network off (the host answers nothing as well).
  setOffline(offline) {
    return this.page.setOfflineMode(offline);
  }

  reload() {
    return this.page.reload();
  }

  close() {
    return this.context.close();
  }
}

module.exports = {PuppeteerPage};
