'use strict';
// Firefox ESR (Debian's, headless) through puppeteer-core over WebDriver BiDi: window sizes
// with device pixels per CSS pixel, and real touch (input.performActions with touch
// pointers). See browser_test.js for the interface.
//
// Whether the page is on a touch screen is the browser's preference, not a page's: pages
// that ask for touch (viewport.hasTouch) open in a second Firefox whose preferences make it
// a phone's, with touch events, five touch points and a coarse pointer without hover.

const fs = require('fs');
const path = require('path');
const {PuppeteerPage} = require('./puppeteerPage.js');

const BROWSER = '/usr/bin/firefox-esr';
// ui.*PointerCapabilities: 1 coarse, 2 fine, 4 can hover.
const COARSE_POINTER = 1;
const TOUCH_SCREEN = {'dom.w3c_touch_events.enabled': 1, 'dom.maxtouchpoints.testing.value': 5,
                      'ui.primaryPointerCapabilities': COARSE_POINTER,
                      'ui.allPointerCapabilities': COARSE_POINTER};

class FirefoxPage extends PuppeteerPage {
  constructor(context, page) {
    super(context, page);
    // Each finger on the screen, by id: a touch pointer of its own.
    this.fingers = new Map();
  }

  async touchDown(finger, x, y) {
    this.fingers.set(finger, await this.page.touchscreen.touchStart(x, y));
  }

  touchMove(finger, x, y) {
    return this.fingers.get(finger).move(x, y);
  }

  async touchUp(finger) {
    const touch = this.fingers.get(finger);
    this.fingers.delete(finger);
    await touch.end();
  }
}

async function start({driver}) {
  if (!fs.existsSync(BROWSER)) return 'no ' + BROWSER;
  const puppeteer = require(path.join(driver, 'node_modules', 'puppeteer-core'));
  const launch = (prefs) => puppeteer.launch({browser: 'firefox', executablePath: BROWSER,
                                              headless: true, extraPrefsFirefox: prefs});
  const desktop = await launch({});
  let touchScreen = null;
  return {
    fingers: TOUCH_SCREEN['dom.maxtouchpoints.testing.value'],
    async open(url, viewport, scripts) {
      if (viewport.hasTouch && !touchScreen) touchScreen = await launch(TOUCH_SCREEN);
      return FirefoxPage.open(viewport.hasTouch ? touchScreen : desktop, url, viewport, scripts);
    },
    async close() {
      await desktop.close();
      if (touchScreen) await touchScreen.close();
    },
  };
}

module.exports = {start};
