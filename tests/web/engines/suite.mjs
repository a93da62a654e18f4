// The behaviours in which browser engines differ, run in one engine: the reference runs typed
// key by key and the Spanish comma, the read-only boxes, hostile texts, the embedded fonts, every
// control's rectangle against Chromium's in the same run, and a console without errors or
// warnings. Each test names its engine, and each assertion its step.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { launchChromium } from '../../../tools/chromium.mjs';
import {
  hostilePastes, inputs, layout, nativeAfterPastes, nativeRuns, pageUrl, results,
} from '../native.mjs';
import { engines } from './browsers.mjs';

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

// Types text over the whole content of the box, one key a character.
async function typeOver(browser, id, text) {
  assert.ok(await browser.focus(id), `${id} takes the focus`);
  await browser.press('Control+a');
  await browser.type(text);
  assert.equal(await browser.evaluate((box) => document.getElementById(box).value, id), text,
    `${id} holds what was typed`);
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

export function engineSuite(engineName) {
  const Engine = engines[engineName];

  describe(`${engineName} in Spanish (es-ES)`, () => {
    let browser;
    before(async () => {
      browser = await Engine.launch('es-ES');
    });
    after(() => browser?.close());
    afterEach(async () => {
      assert.deepEqual(await browser.takeProblems(), [], `${engineName}: the console`);
    });

    test(`${engineName}: the language is Spanish and results take its decimal comma`, async () => {
      await browser.open(pageUrl, desktop);
      const { language, intl } = await browser.evaluate(() => ({
        language: navigator.language,
        intl: new Intl.NumberFormat().format(1.5),
      }));
      assert.equal(language, 'es-ES', `${engineName}: navigator.language`);
      assert.equal(intl, '1,5', `${engineName}: Intl's number format`);
      assert.equal(await browser.evaluate(() => document.getElementById('R(0)').value), '2,0944',
        `${engineName}: R(0) on opening`);
    });

    test(`${engineName}: the reference runs typed key by key give the native texts, with ","`,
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
      assert.deepEqual(await browser.takeProblems(), [], `${engineName}: the console`);
    });

    test(`${engineName}: the reference runs typed key by key give the native texts, with "."`,
      () => checkReferenceRuns(browser, '.'));

    test(`${engineName}: result boxes take the focus and select, and refuse every edit`, async () => {
      await browser.open(pageUrl, desktop);
      for (let index = 0; index <= 12; ++index) {
        const id = `R(${index})`;
        const before = await browser.evaluate((box) => document.getElementById(box).value, id);
        assert.ok(await browser.focus(id), `${engineName}: ${id} takes the focus`);
        await browser.type('12');
        for (const key of ['Backspace', 'Delete', 'Control+v', 'Control+x']) {
          await browser.press('Control+a');
          await browser.press(key);
        }
        assert.equal(await browser.evaluate((box) => document.getElementById(box).value, id), before,
          `${engineName}: ${id} after typing, deleting, pasting and cutting`);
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
        `${engineName}: R(1) selected whole and copied`);
    });

    test(`${engineName}: hostile texts pasted whole give the native texts`, async () => {
      await browser.open(pageUrl, desktop);
      const kept = [];
      const shown = [];
      for (const { box, text } of hostilePastes) {
        // Pasted as the browser's editor inserts a paste: one input event, with the engine's own
        // limits on a box's length.
        const value = await browser.evaluate((id, pasted) => {
          const element = document.getElementById(id);
          element.focus();
          element.select();
          document.execCommand('insertText', false, pasted);
          return element.value;
        }, box, text);
        // WebKit keeps at most 524 288 characters of a box's text: compare with the native texts
        // for what it kept.
        assert.ok(text.startsWith(value) && (value === text || value.length >= 524288),
          `${engineName}: ${box} keeps ${value.length} of ${text.length} characters`);
        kept.push({ box, text: value });
        shown.push(await browser.evaluate(resultTextsScript, results));
      }
      const native = nativeAfterPastes('.', kept);
      for (const [i, { box, text }] of kept.entries()) {
        assert.deepEqual(shown[i], native[i], `${engineName}: after ${box} = ${text.slice(0, 30)}`);
      }
    });

    test(`${engineName}: captions are drawn in the embedded faces`, async () => {
      await browser.open(pageUrl, desktop);
      const labels = layout.controls.filter((control) => control.kind === 'label');
      const { faces, captions } = await browser.evaluate(async (ids) => {
        await document.fonts.ready;
        const unquoted = (family) => family.trim().replace(/^["']|["']$/g, '');
        return {
          faces: Array.from(document.fonts, (face) => ({
            family: unquoted(face.family), weight: face.weight, style: face.style, status: face.status,
          })),
          captions: ids.map((id) => {
            const { fontFamily, fontWeight, fontStyle, fontSize } = getComputedStyle(document.getElementById(id));
            const family = unquoted(fontFamily.split(',')[0]);
            return {
              id, family, fontWeight, fontStyle,
              ready: document.fonts.check(`${fontStyle} ${fontWeight} ${fontSize} "${family}"`),
            };
          }),
        };
      }, labels.map((label) => label.id));
      const weightOf = (weight) => ({ bold: '700', normal: '400' }[weight] ?? weight);
      assert.equal(faces.length, layout.fontStyles.length, `${engineName}: one @font-face a style`);
      for (const face of faces) {
        assert.equal(face.status, 'loaded', `${engineName}: the face ${face.family} ${face.weight} ${face.style}`);
      }
      for (const [i, caption] of captions.entries()) {
        const { font } = labels[i];
        assert.equal(caption.family, font.face, `${engineName}: ${caption.id}'s first family`);
        assert.equal(caption.fontWeight, font.bold ? '700' : '400', `${engineName}: ${caption.id}'s weight`);
        assert.equal(caption.fontStyle, font.italic ? 'italic' : 'normal', `${engineName}: ${caption.id}'s style`);
        assert.ok(faces.some((face) => face.family === caption.family && face.status === 'loaded' &&
          weightOf(face.weight) === caption.fontWeight && face.style === caption.fontStyle),
        `${engineName}: ${caption.id} resolves to a loaded embedded face`);
        assert.ok(caption.ready, `${engineName}: ${caption.id}'s font is ready to draw`);
      }
    });

    for (const viewport of viewports) {
      test(`${engineName}: every control stands where Chromium puts it, and every caption's lines,`
        + ` ${viewport.width} x ${viewport.height}`, async () => {
        await browser.open(pageUrl, viewport);
        const size = await browser.evaluate(() => [innerWidth, innerHeight]);
        assert.deepEqual(size, [viewport.width, viewport.height], `${engineName}: the viewport`);
        await browser.evaluate(() => document.fonts.ready);
        const shown = await browser.evaluate(layoutScript, layout.controls.map((c) => c.id));
        const there = chromium[viewport.name];
        const where = `${engineName}, ${viewport.name}`;
        for (const control of layout.controls) {
          for (const side of ['left', 'top', 'width', 'height']) {
            const [mine, chromiums] = [shown.rectangles[control.id][side], there.rectangles[control.id][side]];
            assert.ok(Math.abs(mine - chromiums) <= 1,
              `${where}: ${control.id}'s ${side} is ${mine}, in Chromium ${chromiums}`);
          }
        }
        // The same wrapping where the form is drawn at its own size, and everywhere the lines
        // the same distance apart: each engine may place a line's glyph box a fraction of a
        // pixel differently, but not its spacing. (WebKitGTK rounds each glyph's advance to a
        // whole pixel, so on the form scaled down to a phone its longer captions run wider.)
        for (const [id, tops] of Object.entries(there.captionLines)) {
          const spacing = (lines) => lines.slice(1).map((top, i) => top - lines[i]);
          if (viewport === desktop) {
            assert.equal(shown.captionLines[id].length, tops.length, `${where}: ${id}'s lines`);
          }
          for (const [i, apart] of spacing(shown.captionLines[id]).slice(0, tops.length - 1).entries()) {
            assert.ok(Math.abs(apart - spacing(tops)[i]) < 0.25,
              `${where}: ${id}'s line ${i + 2} is ${apart} px below the one above, in Chromium ${spacing(tops)[i]}`);
          }
        }
      });
    }
  });
}
