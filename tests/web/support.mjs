// What the page's tests share: where the page is, the layout table it was made from, the texts
// the native core gives, and a page fixture that fails a test on any console error.
import { test as base, expect } from '@playwright/test';
import { results } from './native.mjs';

export * from './native.mjs';

// An element by its id, which holds parentheses.
export function byId(page, id) {
  return page.locator(`[id="${id}"]`);
}

export async function resultTexts(page) {
  return page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), results);
}

// Every test's page fails its test on an error in the console or an uncaught exception.
export const test = base.extend({
  page: async ({ page }, use) => {
    const errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        errors.push(`${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
    await use(page);
    expect(errors, 'the console').toEqual([]);
  },
});

export { expect };

// The pixels of a PNG that Chromium wrote (8 bits a channel, RGB or RGBA, not interlaced), as
// rgb(x, y) -> [r, g, b].
export async function decodePng(png) {
  const { inflateSync } = await import('node:zlib');
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[png[25]];
  if (png[24] !== 8 || !channels || png[28] !== 0) {
    throw new Error('an unexpected PNG format');
  }
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') {
      chunks.push(png.subarray(at + 8, at + 8 + length));
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        return a <= b && a <= c ? left : b <= c ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, paeth()][filter];
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return {
    width,
    height,
    rgb: (x, y) => Array.from(pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3)),
  };
}
