// Measures the browser page beside a bare page that holds one input box (bench/web/bare.html),
// in one run of Debian's chromium, and prints one line per figure: the single file's weight,
// then for a desktop's viewport, where the page draws the form, and a phone's, where it draws
// the column: the first results on screen against the bare page's first paint, and one
// keystroke.
//   node bench/page_bench.mjs [RUNS]   (loads of each page, alternating; default 10)
// script/bench builds the page with script/web and runs this after the desktop's figures.
import { readFileSync, statSync } from 'node:fs';
import { basename } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from '../tests/web/browsers/chromium.mjs';
import { idSelector, pageFile, phone } from '../tests/web/shared.mjs';

const calculator = { file: pageFile, box: 'D(1)' };
const bare = { file: fileURLToPath(new URL('web/bare.html', import.meta.url)), box: 'box' };
const runs = Number(process.argv[2] ?? 10);
const keys = 400;
const rounds = 4;  // keys are typed into the two pages in turn, keys / rounds at a time
const locale = 'en-US';  // the page writes results with the browser's decimal separator
const devices = [
  { name: 'desktop', viewport: { width: 1280, height: 720 } },
  { name: 'phone', ...phone },
];

if (!Number.isInteger(runs) || runs < 1) {
  console.error(`page_bench: RUNS must be a whole number above 0, not '${process.argv[2]}'`);
  process.exit(2);
}

function median(values) {
  const sorted = values.toSorted((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function percentile(values, fraction) {  // nearest rank
  const sorted = values.toSorted((a, b) => a - b);
  return sorted[Math.max(0, Math.ceil(fraction * sorted.length) - 1)];
}

// The angle's result box holds the angle in radians, with four decimals.
function radiansShown(degreesText, radiansText) {
  return Math.abs(Number(radiansText) - (Number(degreesText) * Math.PI) / 180) <= 0.00005 + 1e-12;
}

// Opens a page in a context of its own; a script error on the page stops the measurement.
async function open(browser, url, device, route) {
  const { name, ...emulated } = device;
  const context = await browser.newContext({ locale, ...emulated });
  if (route) {
    await context.route('http://localhost/**', route);
  }
  const page = await context.newPage();
  page.on('pageerror', (error) => {
    console.error(`page_bench: ${url}: ${error.message}`);
    process.exitCode = 1;
  });
  await page.goto(url);
  return { context, page };
}

// The first contentful paint of one load from disk, in ms from navigation start. A page from disk
// is not cross-origin isolated, and there Chromium 156 gave paint times in steps of 4 ms.
async function firstPaint(browser, file, device, check) {
  const { context, page } = await open(browser, pathToFileURL(file).href, device);
  try {
    const time = await page.evaluate(
      () => new Promise((resolve, reject) => {
        new PerformanceObserver((list, observer) => {
          const [entry] = list.getEntriesByName('first-contentful-paint');
          if (entry) {
            observer.disconnect();
            resolve(entry.startTime);
          }
        }).observe({ type: 'paint', buffered: true });
        setTimeout(() => reject(new Error('no first contentful paint within 10 s')), 10000);
      }));
    await check?.(page);
    return time;
  } finally {
    await context.close();
  }
}

// That the calculator's first paint showed its results, after it happened (page loaded).
//
// The page's script writes the results synchronously, before the parser ends, and the first
// paint can come before that: Chromium may paint what is parsed before it runs a long script.
// What this proves is that the markup itself already holds the opening inputs' results (the
// generator writes them with the same core) and that the script, which rewrites only the boxes
// whose text differs, rewrote none: so whatever frame drew the result boxes drew results. That
// the first contentful paint drew the result boxes at all, and not only the title above them, is
// reasoning, not measured: it would take the parser stopping in the middle of the form's markup,
// a few kilobytes with no script in it.
async function resultsInPlace(page) {
  const boxes = await page.evaluate(() => Array.from(
    document.querySelectorAll('input[id^="R("]'),
    (box) => ({ id: box.id, text: box.value, markup: box.defaultValue })));
  const degrees = await page.inputValue(idSelector('D(1)'));
  const angle = boxes.find((box) => box.id === 'R(0)');
  if (!angle || !radiansShown(degrees, angle.text)) {
    throw new Error(`R(0) shows '${angle?.text}', not ${degrees} degrees in radians`);
  }
  const rewritten = boxes.filter((box) => box.text !== box.markup).map((box) => box.id);
  if (rewritten.length > 0) {
    throw new Error(`the page's script rewrote ${rewritten.join(', ')} after the markup: a first ` +
                    "paint before the script would not have shown those results");
  }
}

// A page ready for keys in its box: served to the browser by Playwright itself from the file (no
// server, no network) with the two headers that make it cross-origin isolated, since Chromium 156
// then gave performance.now() and event.timeStamp in steps of 5 us rather than 100 us. Its script
// and markup are those of the file.
async function readyForKeys(browser, { file, box }, device) {
  const name = basename(file);
  const { context, page } = await open(browser, `http://localhost/${name}`, device, (route) =>
    new URL(route.request().url()).pathname === `/${name}`
      ? route.fulfill({
          body: readFileSync(file),
          contentType: 'text/html; charset=utf-8',
          headers: {
            'Cross-Origin-Opener-Policy': 'same-origin',
            'Cross-Origin-Embedder-Policy': 'require-corp',
          },
        })
      : route.fulfill({ status: 404 }));
  if (!(await page.evaluate(() => self.crossOriginIsolated))) {
    throw new Error(`${name} is not cross-origin isolated: its clock would run in 100 us steps`);
  }
  // The first listener runs as the event's dispatch begins (capturing on the window comes before
  // the box); the second after the page's own handler, which is on the box itself (bubbling on
  // the document comes after the target). Each entry: ms from the dispatch, ms from the event's
  // creation, and the texts then.
  await page.evaluate(() => {
    window.keystrokes = [];
    let dispatched = 0;
    window.addEventListener('input', () => (dispatched = performance.now()), { capture: true });
    document.addEventListener('input', (event) => {
      const now = performance.now();
      const angle = document.getElementById('R(0)');
      window.keystrokes.push([now - dispatched, now - event.timeStamp, event.target.value,
                              angle ? angle.value : null]);
    });
  });
  const selector = idSelector(box);
  await page.fill(selector, '12');
  await page.focus(selector);
  await page.keyboard.press('End');
  await page.evaluate(() => (window.keystrokes.length = 0));
  return { context, page, typed: 0 };
}

// Types digits and Backspace in turn after "12": the box goes 120, 12, 121, 12, ... 129, 12.
async function typeKeys(target, count) {
  for (let i = 0; i < count; ++i, ++target.typed) {
    const key = target.typed % 2 ? 'Backspace' : String((target.typed / 2) % 10);
    await target.page.keyboard.press(key);
  }
}

const milliseconds = (value, digits) => value.toFixed(digits);
const ratio = (a, b) => (a / b).toFixed(2);

console.log(`page: single file ${statSync(calculator.file).size} bytes (goal 300000)`);

// The first results on screen and the keystroke, in a viewport of `device`; returns the page
// typed into, for the paste.
async function measure(browser, device) {
  const label = `page, ${device.name} (${device.viewport.width} x ${device.viewport.height})`;
  // One load of each first, not counted: the browser's first page pays for starting its
  // renderer's machinery, which is no part of either page.
  await firstPaint(browser, calculator.file, device, resultsInPlace);
  await firstPaint(browser, bare.file, device);
  const calculatorPaints = [];
  const barePaints = [];
  for (let run = 0; run < runs; ++run) {
    calculatorPaints.push(await firstPaint(browser, calculator.file, device, resultsInPlace));
    barePaints.push(await firstPaint(browser, bare.file, device));
  }
  const cm = median(calculatorPaints);
  const bm = median(barePaints);
  console.log(`${label}: first results on screen, median of ${runs}: ` +
              `calculator ${milliseconds(cm, 1)} ms, bare page ${milliseconds(bm, 1)} ms, ` +
              `ratio ${ratio(cm, bm)} (goal 1.50)`);

  const typing = [await readyForKeys(browser, calculator, device),
                  await readyForKeys(browser, bare, device)];
  for (let round = 0; round < rounds; ++round) {
    for (const target of typing) {
      await typeKeys(target, keys / rounds);
    }
  }
  const [calculatorKeys, bareKeys] = await Promise.all(
    typing.map(({ page }) => page.evaluate(() => window.keystrokes)));
  for (const [name, entries] of [['calculator', calculatorKeys], ['bare page', bareKeys]]) {
    if (entries.length !== keys) {
      throw new Error(`${name}: ${entries.length} input events for ${keys} keys`);
    }
  }
  const wrong = calculatorKeys.find(([, , degrees, radians]) => !radiansShown(degrees, radians));
  if (wrong) {
    throw new Error(`after D(1) became '${wrong[2]}', R(0) showed '${wrong[3]}'`);
  }
  const times = calculatorKeys.map(([fromDispatch]) => fromDispatch);
  const stamped = calculatorKeys.map(([, fromCreation]) => fromCreation);
  const bareStamped = bareKeys.map(([, fromCreation]) => fromCreation);
  console.log(`${label}: keystroke, median of ${keys}, from the input event's dispatch to the ` +
              `last result written: ${milliseconds(median(times), 3)} ms ` +
              `(p90 ${milliseconds(percentile(times, 0.9), 3)} ms) (goal 0.2 ms)`);
  console.log(`${label}: keystroke, from the event's time stamp: ` +
              `${milliseconds(median(stamped), 3)} ms ` +
              `(p90 ${milliseconds(percentile(stamped, 0.9), 3)} ms; ` +
              `bare page ${milliseconds(median(bareStamped), 3)} ms)`);
  await typing[1].context.close();
  return typing[0];
}

const browser = await launchChromium();
try {
  for (const device of devices) {
    const typed = await measure(browser, device);
    if (device.name === 'desktop') {
      // A paste of a million digits over the diameter: a number beyond the double range.
      const { page } = typed;
      const pastes = [];
      for (let run = 0; run < 3; ++run) {
        await page.evaluate(() => (window.keystrokes.length = 0));
        await page.fill(idSelector('D(0)'), '9'.repeat(1_000_000));
        const [[fromDispatch]] = await page.evaluate(() => window.keystrokes);
        if ((await page.inputValue(idSelector('R(1)'))) !== '') {
          throw new Error('after a million digits in D(0), R(1) is not empty');
        }
        pastes.push(fromDispatch);
        await page.fill(idSelector('D(0)'), '0.20');
      }
      console.log(`page: a paste of 1 000 000 digits, median of 3, from its input event to the ` +
                  `last result written: ${milliseconds(median(pastes), 1)} ms (goal 1000 ms)`);
    }
    await typed.context.close();
  }
} catch (error) {
  console.error(`page_bench: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
