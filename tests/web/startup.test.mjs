// The page shows its opening results with its first frame, in the language's decimal separator,
// before its core has started, and brings the core up afterwards: an edit made meanwhile is kept
// and computed as soon as the core is ready.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  byId, expect, keyboardOf, nativeAfterPastes, pageFile, pageUrl, results, resultTexts, test,
  textsScript, typeInto,
} from './support.mjs';

// In the page, before its own scripts: the WebAssembly API waits until the test calls
// window.releaseCore().
function holdWebAssembly() {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  window.releaseCore = release;
  for (const name of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function afterRelease(...args) {
      await held;
      return original.apply(this, args);
    };
  }
}

test('keys typed before the core is ready are kept and computed once it is', async ({ page }) => {
  await page.addInitScript(holdWebAssembly);
  await page.goto(pageUrl);
  const keyboard = keyboardOf(page);
  const [opening, afterDiameter, afterAngle] = nativeAfterPastes('.', [
    { box: 'D(0)', text: '0.20' },
    { box: 'D(0)', text: '0.30' },
    { box: 'D(1)', text: '90' },
  ]);
  // The boxes as they are, without waiting for the core, which is held back.
  const shown = () => page.evaluate(textsScript, results);
  expect(await shown()).toEqual(opening);
  await typeInto(keyboard, 'D(0)', '0.30');
  expect(await shown()).toEqual(opening);
  await page.evaluate(() => window.releaseCore());
  expect(await resultTexts(page)).toEqual(afterDiameter);
  await expect(byId(page, 'D(0)')).toHaveValue('0.30');
  await typeInto(keyboard, 'D(1)', '90');
  expect(await resultTexts(page)).toEqual(afterAngle);
});

// In the page, before its own scripts: the texts of the result boxes at each frame from the first,
// with whether the page was still loading, in window.framesSeen; a box not yet parsed gives null.
function watchFrames(ids) {
  window.framesSeen = [];
  const watch = () => {
    const texts = ids.map((id) => document.getElementById(id)?.value ?? null);
    if (texts.some((text) => text !== null)) {
      window.framesSeen.push({ loading: document.readyState === 'loading', texts });
    }
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
}

// Serves the page on a free port of 127.0.0.1, as a slow network would: all of it up to the end
// of its last box at once, the rest after a pause, in which the browser draws what it has.
async function serveInTwo(pause) {
  const html = readFileSync(pageFile);
  const lastBox = html.lastIndexOf('<input');
  const cut = html.indexOf('>', lastBox) + 1;
  const server = createServer(async (request, response) => {
    if (request.url !== '/') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.write(html.subarray(0, cut));
    await sleep(pause);
    response.end(html.subarray(cut));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

test.describe('in es-ES', () => {
  test.use({ locale: 'es-ES' });

  test('every frame shows the results with the comma, from the first', async ({ page }) => {
    const [opening] = nativeAfterPastes(',', [{ box: 'D(0)', text: '0.20' }]);
    const site = await serveInTwo(1000);
    try {
      await page.addInitScript(watchFrames, results);
      await page.goto(site.url, { waitUntil: 'load' });
      await page.evaluate(() => new Promise(requestAnimationFrame));
    } finally {
      site.close();
    }
    const frames = await page.evaluate(() => window.framesSeen);
    expect(frames.filter(({ loading }) => loading).length,
      'frames drawn before the end of the page arrived').toBeGreaterThan(0);
    for (const { texts } of frames) {
      expect(texts, 'a frame').toEqual(texts.map((text, i) => (text === null ? null : opening[i])));
    }
    expect(await resultTexts(page)).toEqual(opening);
  });
});
