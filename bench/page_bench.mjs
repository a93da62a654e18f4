// Measures the browser page beside a bare page that holds one input box (bench/web/bare.html),
// in one run of Debian's chromium, and prints one line per figure: the single file's weight, then
// for a desktop's viewport, where the page draws the form, and a phone's, where it draws the
// column, each with the processor as it is and slowed 4 times (DevTools' CPU throttling, the
// processor of Lighthouse's mobile profile): the first results on screen against the bare page's
// first paint, the longest main-thread task of the start-up beside the bare page's, and one
// keystroke; then a paste of a million digits. Beside the two pages it loads the calculator's
// markup alone, without its style, scripts and faces: what no style or script of the page can
// make faster, the floor of the first two figures.
//   node bench/page_bench.mjs [RUNS]             (traced loads of each page, alternating;
//                                                 default 10)
//   node bench/page_bench.mjs --profile [RUNS]   where the main thread's time goes in a load of
//                                                 each page, by kind, medians of RUNS loads
// The pages are opened from disk in Spanish, whose decimal comma the page must show from its
// first frame. script/bench builds the page with script/web and runs this after the desktop's
// figures (script/bench --page runs this alone).
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../tests/web/browsers/chromium.mjs';
import { coreReadyScript, idSelector, pageFile, phone } from '../tests/web/shared.mjs';
import { kindNames, traceLoad } from './page_trace.mjs';

const calculator = { file: pageFile, box: 'D(1)', core: true };
const bare = { file: fileURLToPath(new URL('web/bare.html', import.meta.url)), box: 'box' };
const profile = process.argv[2] === '--profile';
const runsArgument = process.argv[profile ? 3 : 2];
const runs = Number(runsArgument ?? 10);
const keys = 400;
const rounds = 4;  // keys are typed into the two pages in turn, keys / rounds at a time
const locale = 'es-ES';  // the page writes results with the browser's decimal separator: ","
const devices = [
  { name: 'desktop', viewport: { width: 1280, height: 720 } },
  { name: 'phone', ...phone },
];
const rates = [1, 4];  // the processor as it is, and as slow as Lighthouse's phone's
// The start-up's tasks are those from navigation start to this long after the load event, by the
// processor as it is.
const idle = 1000;
const goals = {
  ratio: 1.2, task: 50, size: 120 * 1024, paste: 1000, keystroke: { 1: 0.2, 4: 1 },
};

if (!Number.isInteger(runs) || runs < 1) {
  console.error(`page_bench: RUNS must be a whole number above 0, not '${runsArgument}'`);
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

// The angle's result box holds the angle in radians, with four decimals and either separator.
function radiansShown(degreesText, radiansText) {
  const radians = Number(radiansText.replace(',', '.'));
  return Math.abs(radians - (Number(degreesText) * Math.PI) / 180) <= 0.00005 + 1e-12;
}

const milliseconds = (value, digits = 1) => value.toFixed(digits);
const ratio = (a, b) => (a / b).toFixed(2);

// That the calculator, loaded, shows the opening results with the language's separator.
async function openingResults(page) {
  const [degrees, radians] = await page.evaluate(
    (ids) => ids.map((id) => document.getElementById(id).value), ['D(1)', 'R(0)']);
  if (!radiansShown(degrees, radians) || !radians.includes(',')) {
    throw new Error(`R(0) shows '${radians}', not ${degrees} degrees in radians with a comma`);
  }
}

function options(device) {
  const { name, ...emulated } = device;
  return { locale, ...emulated };
}

// Loads the pages in turn, each in a context of its own; one load of each first, not counted, as
// the browser's first page pays for starting its renderer's machinery.
async function loads(browser, device, rate) {
  const load = (target, check) => traceLoad(browser, target.file, options(device),
    { rate, after: idle * rate, profile, check });
  await load(calculator, openingResults);
  await load(bare);
  const calculatorLoads = [];
  const bareLoads = [];
  const floorLoads = [];
  for (let run = 0; run < runs; ++run) {
    calculatorLoads.push(await load(calculator, openingResults));
    bareLoads.push(await load(bare));
    if (!profile) {
      floorLoads.push(await load(floor));
    }
  }
  return [calculatorLoads, bareLoads, floorLoads];
}

const longest = ({ tasks }) => Math.max(...tasks.map(([, duration]) => duration));

function printStartUp(label, rate, calculatorLoads, bareLoads, floorLoads) {
  const [cm, bm, fm] = [calculatorLoads, bareLoads, floorLoads].map((all) =>
    median(all.map(({ painted }) => painted)));
  console.log(`${label}: first results on screen, median of ${runs}: calculator ` +
              `${milliseconds(cm)} ms, bare page's first paint ${milliseconds(bm)} ms, ` +
              `ratio ${ratio(cm, bm)} (goal ${goals.ratio.toFixed(2)}); the markup alone ` +
              `${milliseconds(fm)} ms, ratio ${ratio(fm, bm)}`);
  const [cl, bl, fl] = [calculatorLoads, bareLoads, floorLoads].map((all) => all.map(longest));
  console.log(`${label}: longest main-thread task from navigation to ${idle * rate} ms after ` +
              `the load, median of ${runs}: calculator ${milliseconds(median(cl))} ms ` +
              `(at most ${milliseconds(Math.max(...cl))}), bare page ` +
              `${milliseconds(median(bl))} ms (at most ${milliseconds(Math.max(...bl))}) ` +
              `(goal ${goals.task} ms, or the bare page's where longer); the markup alone ` +
              `${milliseconds(median(fl))} ms`);
}

function printProfile(label, calculatorLoads, bareLoads) {
  for (const [name, all] of [['calculator', calculatorLoads], ['bare page', bareLoads]]) {
    for (const part of ['untilPainted', 'all']) {
      const spent = kindNames.map((kind) =>
        `${kind} ${milliseconds(median(all.map(({ spent: s }) => s[part][kind])))}`);
      const total = median(all.map(({ spent: s }) => Object.values(s[part])
        .reduce((sum, value) => sum + value, 0)));
      const when = part === 'all' ? 'in all' : `until painted (median ${milliseconds(
        median(all.map(({ painted }) => painted)))} ms)`;
      console.log(`${label}: ${name}, main thread ${when}: ${milliseconds(total)} ms: ` +
                  `${spent.join(', ')}`);
    }
    const tasks = all.map(longest);
    console.log(`${label}: ${name}, longest task: median ${milliseconds(median(tasks))} ms`);
  }
}

// A page ready for keys in its box, the calculator's core started: served to the browser by Playwright itself from the file (no
// server, no network) with the two headers that make it cross-origin isolated, since Chromium 156
// then gave performance.now() and event.timeStamp in steps of 5 us rather than 100 us. Its script
// and markup are those of the file.
async function readyForKeys(browser, { file, box, core }, device, rate) {
  const name = basename(file);
  const context = await browser.newContext(options(device));
  await context.route('http://localhost/**', (route) =>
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
  const page = await context.newPage();
  page.on('pageerror', (error) => {
    console.error(`page_bench: ${name}: ${error.message}`);
    process.exitCode = 1;
  });
  await page.goto(`http://localhost/${name}`);
  if (core) {
    await page.evaluate(coreReadyScript);
  }
  await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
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

// One keystroke in each page; returns the calculator's page, typed into, for the paste.
async function keystrokes(browser, label, device, rate) {
  const typing = [await readyForKeys(browser, calculator, device, rate),
                  await readyForKeys(browser, bare, device, rate)];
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
              `(p90 ${milliseconds(percentile(times, 0.9), 3)} ms) ` +
              `(goal ${goals.keystroke[rate]} ms); from the event's time stamp ` +
              `${milliseconds(median(stamped), 3)} ms, bare page ` +
              `${milliseconds(median(bareStamped), 3)} ms`);
  await typing[1].context.close();
  return typing[0];
}

// A paste of a million digits over the diameter: a number beyond the double range.
async function paste({ page }) {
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
              `last result written: ${milliseconds(median(pastes))} ms ` +
              `(goal ${goals.paste} ms)`);
}

const size = statSync(calculator.file).size;
console.log(`page: single file ${size} bytes (goal ${goals.size})`);

// The tokenizer's own reading: an element's text runs to its first end tag, whatever it holds.
const markupOnly = readFileSync(pageFile, 'utf8')
  .replace(/<(script|style)\b[^>]*>[\s\S]*?<\/\1>/g, '');
const floorFolder = mkdtempSync(join(tmpdir(), 'page-bench-'));
const floor = { file: join(floorFolder, 'markup-only.html') };
writeFileSync(floor.file, markupOnly);

const browser = await launchChromium();
try {
  for (const device of devices) {
    for (const rate of rates) {
      const label = `page, ${device.name} (${device.viewport.width} x ` +
                    `${device.viewport.height})${rate === 1 ? '' : `, processor ${rate}x slower`}`;
      const [calculatorLoads, bareLoads, floorLoads] = await loads(browser, device, rate);
      if (profile) {
        printProfile(label, calculatorLoads, bareLoads);
        continue;
      }
      printStartUp(label, rate, calculatorLoads, bareLoads, floorLoads);
      const typed = await keystrokes(browser, label, device, rate);
      if (device.name === 'desktop' && rate === 1) {
        await paste(typed);
      }
      await typed.context.close();
    }
  }
} catch (error) {
  console.error(`page_bench: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(floorFolder, { recursive: true, force: true });
}
