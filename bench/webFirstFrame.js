'use strict';
// The web page's first frame on a phone on a 4G network: how long after the page starts
// loading the game flips its first frame, in Chromium emulating a phone (390 x 844 CSS px, 3
// device px each, touch) on DevTools' "Fast 4G" link (9 Mbps down, 1.5 Mbps up, 170 ms round
// trip) with its CPU slowed 4 times and no cache, from a plain file server that compresses
// nothing. Each site given is measured in turn, run after run, so that whatever else the
// machine does weighs on all of them alike; the median of the runs is the figure.
//
//   node bench/webFirstFrame.js --driver DIR --site DIR [--site DIR ...] [--runs N]
//
// DIR of --driver holds puppeteer-core (tests/web/install-driver.sh installs it). Without
// Debian's Chromium it says so and ends with 77 (skipped).

const path = require('path');
// The browser test's host and Chromium.
const {serve} = require('../tests/web/host.js');
const {launch, newContext} = require('../tests/web/chromium.js');

const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const NETWORK = {offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8};
const CPU_SLOWDOWN = 4;

function parseArgs(argv) {
  const args = {sites: [], runs: 5};
  for (let i = 2; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (name === '--site') args.sites.push(path.resolve(value));
    else if (name === '--driver') args.driver = path.resolve(value);
    else if (name === '--runs') args.runs = Number(value);
    else throw new Error('unknown option ' + name);
  }
  if (!args.driver || !args.sites.length || !(args.runs >= 1)) {
    throw new Error('usage: webFirstFrame.js --driver DIR --site DIR [--site DIR ...] [--runs N]');
  }
  return args;
}

// Milliseconds from the start of the page's load to the game's first flipped frame, which
// the page notes as quorvanePage.firstFrame.
async function firstFrame(browser, url) {
  const context = await newContext(browser);
  try {
    const page = await context.newPage();
    await page.setViewport(PHONE);
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    await cdp.send('Network.emulateNetworkConditions', NETWORK);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU_SLOWDOWN});
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    const handle = await page.waitForFunction(
      () => window.quorvanePage && window.quorvanePage.firstFrame, {timeout: 120000, polling: 50});
    return await handle.jsonValue();
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function main() {
  const args = parseArgs(process.argv);
  const chromium = await launch(args.driver);
  if (typeof chromium === 'string') {
    console.log('skipped: ' + chromium);
    process.exitCode = 77;
    return;
  }
  const hosts = await Promise.all(args.sites.map(serve));
  const times = args.sites.map(() => []);
  try {
    for (let run = 0; run < args.runs; run++) {
      for (let i = 0; i < args.sites.length; i++) {
        const url = 'http://127.0.0.1:' + hosts[i].server.address().port + '/';
        times[i].push(await firstFrame(chromium.browser, url));
      }
    }
  } finally {
    await chromium.close();
    hosts.forEach((host) => host.server.close());
  }
  console.log('first frame of a phone on 4G (9 Mbps down, 1.5 Mbps up, 170 ms round trip, CPU ' +
              CPU_SLOWDOWN + 'x slower, no cache), ' + args.runs + (args.runs === 1 ? ' run' : ' runs') + ' each:');
  args.sites.forEach((site, i) => {
    console.log('  ' + median(times[i]).toFixed(0) + ' ms median  ' + site + '  (runs: ' +
                times[i].map((t) => t.toFixed(0)).join(', ') + ' ms)');
  });
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
