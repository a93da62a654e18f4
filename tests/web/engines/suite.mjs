// The behaviours in which browser engines differ, run in one engine: the reference runs typed
// key by key and the Spanish comma, the read-only boxes, hostile texts, the embedded fonts, every
// control's rectangle against Chromium's in the same run, and a console without errors or
// warnings. Each test names its engine, and each assertion its step.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { launchChromium } from '../browsers/chromium.mjs';
import {
  hostilePastes, inputs, layout, nativeAfterPastes, nativeRuns, pageUrl, results,
} from '../native.mjs';
import { engines } from './drivers.mjs';

// A desktop window, and a phone, on which the form is laid out for a hand where it does not fit.
const viewports = [
  { name: 'desktop', width: 800, height: 600 },
  { name: 'phone', width: 360, height: 740 },
];
const desktop = viewports[0];

function resultTextsScript(ids) {
  return ids.map((id) => document.getElementById(id).value);
}

// Each control's rectangle in the document, in CSS pixels, and for each caption the tops of its
// lines, from its own top.
function layoutScript(ids) {
  const rectangles = {};
  const captionLines = {};
  for (const id of ids) {
    const element = document.getElementById(id);
    const { left, top, width, height } = element.getBoundingClientRect();
    rectangles[id] = { left: left + scrollX, top: top + scrollY, width, height };
    if (element.classList.contains('caption')) {
      const range = document.createRange();
      range.selectNodeContents(element);
      const tops = new Set(Array.from(range.getClientRects(), (line) => line.top - top));
      captionLines[id] = [...tops].sort((a, b) => a - b);
    }
  }
  return { rectangles, captionLines };
}

async function chromiumLayouts() {
  const chromium = await launchChromium();
  try {
    const shown = {};
    for (const viewport of viewports) {
      const page = await chromium.newPage({ viewport, deviceScaleFactor: 1 });
      await page.goto(pageUrl);
      await page.evaluate(() => document.fonts.ready);
      shown[viewport.name] = await page.evaluate(layoutScript, layout.controls.map((c) => c.id));
      await page.close();
    }
    return shown;
  } finally {
    await chromium.close();
  }
}

function valueScript(id) {
  return document.getElementById(id).value;
}

// Types text over the whole content of the box, one key a character.
async function typeOver(browser, id, text) {
  assert.ok(await browser.focus(id), `${browser.name}: ${id} takes the focus`);
  await browser.press('Control+a');
  await browser.type(text);
  assert.equal(await browser.evaluate(valueScript, id), text,
    `${browser.name}: ${id} holds what was typed`);
}

async function checkReferenceRuns(browser, separator) {
  await browser.open(pageUrl, desktop);
  for (const run of nativeRuns(separator)) {
    for (const [i, text] of run.typed.entries()) {
      if (text !== '') {
        await typeOver(browser, inputs[i].id, text);
      }
    }
    assert.deepEqual(await browser.evaluate(resultTextsScript, results), run.results,
      `${browser.name}: the results after typing ${run.typed.join(' / ')}`);
  }
}

// Pastes text over the whole box as the browser's editor inserts a paste: one input event,
// within the engine's own limits on a box's length. Returns what the box keeps.
function pasteScript(id, text) {
  const element = document.getElementById(id);
  element.focus();
  element.select();
  document.execCommand('insertText', false, text);
  return element.value;
}

// The embedded faces and, for each caption, the face its computed font names first.
async function facesScript(ids) {
  await document.fonts.ready;
  const unquoted = (family) => family.trim().replace(/^["']|["']$/g, '');
  return {
    faces: Array.from(document.fonts, ({ family, weight, style, status }) => (
      { family: unquoted(family), weight, style, status })),
    captions: ids.map((id) => {
      const { fontFamily, fontWeight, fontStyle, fontSize } =
        getComputedStyle(document.getElementById(id));
      const family = unquoted(fontFamily.split(',')[0]);
      const ready = document.fonts.check(`${fontStyle} ${fontWeight} ${fontSize} "${family}"`);
      return { id, family, fontWeight, fontStyle, ready };
    }),
  };
}

export function engineSuite(engineName) {
  const Engine = engines[engineName];
  // An assertion's message: the engine, and the step.
  const step = (what) => `${engineName}: ${what}`;

  describe(`${engineName} in Spanish (es-ES)`, () => {
    let browser;
    before(async () => {
      browser = await Engine.launch('es-ES');
    });
    after(() => browser?.close());
    afterEach(async () => {
      assert.deepEqual(await browser.takeProblems(), [], step('the console'));
    });

    test(step('the language is Spanish and results take its decimal comma'), async () => {
      await browser.open(pageUrl, desktop);
      const { language, intl } = await browser.evaluate(() => ({
        language: navigator.language,
        intl: new Intl.NumberFormat().format(1.5),
      }));
      assert.equal(language, 'es-ES', step('navigator.language'));
      assert.equal(intl, '1,5', step("Intl's number format"));
      assert.equal(await browser.evaluate(valueScript, 'R(0)'), '2,0944', step('R(0) on opening'));
    });

    test(step('the reference runs typed key by key give the native texts, with ","'),
      () => checkReferenceRuns(browser, ','));
  });

  describe(`${engineName} in English (en-US)`, () => {
    let browser;
    let chromium;
    before(async () => {
      [browser, chromium] = await Promise.all([Engine.launch('en-US'), chromiumLayouts()]);
      console.log(`# ${await browser.version()}`);
    });
    after(() => browser?.close());
    afterEach(async () => {
      assert.deepEqual(await browser.takeProblems(), [], step('the console'));
    });

    test(step('the reference runs typed key by key give the native texts, with "."'),
      () => checkReferenceRuns(browser, '.'));

    test(step('result boxes take the focus and select, and refuse every edit'), async () => {
      await browser.open(pageUrl, desktop);
      for (let index = 0; index <= 12; ++index) {
        const id = `R(${index})`;
        const before = await browser.evaluate(valueScript, id);
        assert.ok(await browser.focus(id), step(`${id} takes the focus`));
        await browser.type('12');
        for (const key of ['Backspace', 'Delete', 'Control+v', 'Control+x']) {
          await browser.press('Control+a');
          await browser.press(key);
        }
        assert.equal(await browser.evaluate(valueScript, id), before,
          step(`${id} after typing, deleting, pasting and cutting`));
      }
      // A read-only box selects its whole text, and copies it.
      const copied = await browser.evaluate(() => {
        const box = document.getElementById('R(1)');
        window.copiedText = null;
        box.addEventListener('copy', () => {
          window.copiedText = box.value.slice(box.selectionStart, box.selectionEnd);
        }, { once: true });
        box.focus();
        return box.value;
      });
      await browser.press('Control+a');
      await browser.press('Control+c');
      assert.equal(await browser.evaluate(() => window.copiedText), copied,
        step('R(1) selected whole and copied'));
    });

    test(step('hostile texts pasted whole give the native texts'), async () => {
      await browser.open(pageUrl, desktop);
      const kept = [];
      const shown = [];
      for (const { box, text } of hostilePastes) {
        const value = await browser.evaluate(pasteScript, box, text);
        // WebKit keeps at most 524 288 characters of a box's text: its boxes are compared with
        // the native texts for what it kept.
        assert.ok(text.startsWith(value) && (value === text || value.length >= 524288),
          step(`${box} keeps ${value.length} of ${text.length} characters`));
        kept.push({ box, text: value });
        shown.push(await browser.evaluate(resultTextsScript, results));
      }
      const native = nativeAfterPastes('.', kept);
      for (const [i, { box, text }] of kept.entries()) {
        assert.deepEqual(shown[i], native[i], step(`after ${box} = ${text.slice(0, 30)}`));
      }
    });

    test(step('captions are drawn in the embedded faces'), async () => {
      await browser.open(pageUrl, desktop);
      const labels = layout.controls.filter((control) => control.kind === 'label');
      const { faces, captions } = await browser.evaluate(facesScript, labels.map(({ id }) => id));
      const weightOf = (weight) => ({ bold: '700', normal: '400' }[weight] ?? weight);
      assert.equal(faces.length, layout.fontStyles.length, step('one @font-face a style'));
      for (const { family, weight, style, status } of faces) {
        assert.equal(status, 'loaded', step(`the face ${family} ${weight} ${style}`));
      }
      for (const [i, caption] of captions.entries()) {
        const { font } = labels[i];
        const { id, family, fontWeight, fontStyle } = caption;
        assert.equal(family, font.face, step(`${id}'s first family`));
        assert.equal(fontWeight, font.bold ? '700' : '400', step(`${id}'s weight`));
        assert.equal(fontStyle, font.italic ? 'italic' : 'normal', step(`${id}'s style`));
        assert.ok(faces.some((face) => face.family === family && face.status === 'loaded' &&
          weightOf(face.weight) === fontWeight && face.style === fontStyle),
        step(`${id} resolves to a loaded embedded face`));
        assert.ok(caption.ready, step(`${id}'s font is ready to draw`));
      }
    });

    for (const viewport of viewports) {
      const { name, width, height } = viewport;
      test(step(`every control and caption line is where Chromium has it, ${width} x ${height}`),
        async () => {
          await browser.open(pageUrl, viewport);
          const size = await browser.evaluate(() => [innerWidth, innerHeight]);
          assert.deepEqual(size, [width, height], step('the viewport'));
          await browser.evaluate(() => document.fonts.ready);
          const shown = await browser.evaluate(layoutScript, layout.controls.map(({ id }) => id));
          const there = chromium[name];
          for (const { id } of layout.controls) {
            for (const side of ['left', 'top', 'width', 'height']) {
              const [mine, chromiums] = [shown.rectangles[id][side], there.rectangles[id][side]];
              assert.ok(Math.abs(mine - chromiums) <= 1,
                step(`${name}: ${id}'s ${side} is ${mine}, in Chromium ${chromiums}`));
            }
          }
          // The same wrapping where the form is drawn at its own size, and everywhere the lines
          // the same distance apart: an engine may place a line's glyph box a fraction of a pixel
          // differently, but not space the lines differently. (WebKitGTK rounds each glyph's
          // advance to a whole pixel, so on the form scaled down to a phone its longer captions
          // run wider.)
          const spacing = (tops) => tops.slice(1).map((top, i) => top - tops[i]);
          for (const [id, tops] of Object.entries(there.captionLines)) {
            if (viewport === desktop) {
              assert.equal(shown.captionLines[id].length, tops.length,
                step(`${name}: ${id}'s lines`));
            }
            const [mine, chromiums] = [spacing(shown.captionLines[id]), spacing(tops)];
            for (let i = 0; i < Math.min(mine.length, chromiums.length); ++i) {
              assert.ok(Math.abs(mine[i] - chromiums[i]) < 0.25,
                step(`${name}: ${id}'s line ${i + 2} is ${mine[i]} px below the one above, in`
                  + ` Chromium ${chromiums[i]}`));
            }
          }
        });
    }
  });
}
