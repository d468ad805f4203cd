'use strict';
// What the game drew: the canvas's own 640 x 480 pixels, read in the page, for the browser
// test and the phone screenshot alike. `page` is an engine's page (browser_test.js).

const W = 640;
const H = 480;

// Rows y0..y1 of what the game drew, as RGB.
async function capture(page, [y0, y1] = [0, H]) {
  const base64 = await page.evaluate((y0, y1, W) => {
    const ctx = document.getElementById('screen').getContext('2d');
    const rgba = ctx.getImageData(0, y0, W, y1 - y0).data;
    const rgb = new Uint8Array((rgba.length / 4) * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i];
      rgb[j + 1] = rgba[i + 1];
      rgb[j + 2] = rgba[i + 2];
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, y0, y1, W);
  return Buffer.from(base64, 'base64');
}

module.exports = {W, H, capture};
