// The behaviours in which browser engines differ, run in one engine: the reference runs typed
// key by key and the Spanish comma, the read-only boxes, hostile texts, the embedded fonts, every
// control's rectangle against Chromium's in the same run, and a console without errors or
// warnings. Each test names its engine, and each assertion its step.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { launchChromium } from '../browsers/chromium.mjs';
import {
  hostilePastes, layout, nativeAfterPastes, nativeRuns, pageUrl, phone, phoneAboveKeyboard,
  pressKeys, rectanglesScript, results, textsScript, typeReferenceRun, unobscuredScript,
} from '../shared.mjs';
import { engines } from './drivers.mjs';

// A desktop window, and a phone, on which the form is laid out for a hand where it does not fit;
// and the phone with its keyboard open, a box being typed into, scrolled down to the last result,
// where the box stays at the top with its caption.
const desktop = { name: 'desktop', width: 800, height: 600 };
const aboveKeyboard = { name: 'phone above its keyboard', ...phoneAboveKeyboard, typing: 'D(1)' };
const viewports = [desktop, { name: 'phone', ...phone.viewport }, aboveKeyboard];
const typingCaption = layout.controls.find(({ id }) => id === aboveKeyboard.typing).caption;
const controlIds = layout.controls.map(({ id }) => id);

// For each caption, the tops of the lines of its text, from its own top.
function captionLinesScript(controls) {
  const lines = {};
  for (const id of controls) {
    const element = document.getElementById(id);
    if (element.classList.contains('caption')) {
      const { top } = element.getBoundingClientRect();
      const tops = new Set();
      const texts = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      while (texts.nextNode()) {
        const range = document.createRange();
        range.selectNodeContents(texts.currentNode);
        for (const line of range.getClientRects()) {
          tops.add(line.top - top);
        }
      }
      lines[id] = [...tops].sort((a, b) => a - b);
    }
  }
  return lines;
}

// In the page: puts the focus in the box and scrolls the page to its end; resolves with the next
// frame.
function typingAtEndScript(id) {
  document.getElementById(id).focus();
  scrollTo(0, document.documentElement.scrollHeight);
  return new Promise((resolve) => {
    requestAnimationFrame(() => resolve(true));
  });
}

// Each control's rectangle in the document, and each caption's lines, in a browser that
// evaluates a script in the page at the viewport; and with a box being typed into, which of it
// and its caption nothing covers.
async function layoutShown(browser, { typing }) {
  await browser.evaluate(() => document.fonts.ready);
  if (typing) {
    await browser.evaluate(typingAtEndScript, typing);
  }
  return {
    rectangles: await browser.evaluate(rectanglesScript, controlIds),
    captionLines: await browser.evaluate(captionLinesScript, controlIds),
    unobscured: typing ? await browser.evaluate(unobscuredScript, [typing, typingCaption]) : [],
  };
}

async function chromiumLayouts() {
  const chromium = await launchChromium();
  try {
    const shown = {};
    for (const viewport of viewports) {
      const { name, width, height } = viewport;
      const page = await chromium.newPage({ viewport: { width, height }, deviceScaleFactor: 1 });
      await page.goto(pageUrl);
      shown[name] = await layoutShown(page, viewport);
      await page.close();
    }
    return shown;
  } finally {
    await chromium.close();
  }
}

async function valueOf(browser, id) {
  const [value] = await browser.evaluate(textsScript, [id]);
  return value;
}

async function checkReferenceRuns(browser, separator) {
  await browser.open(pageUrl, desktop);
  for (const run of nativeRuns(separator)) {
    await typeReferenceRun(browser, run);
    assert.deepEqual(await browser.evaluate(textsScript, results), run.results,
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
      assert.equal(await valueOf(browser, 'R(0)'), '2,0944', step('R(0) on opening'));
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
        const before = await valueOf(browser, id);
        assert.ok(await browser.focus(id), step(`${id} takes the focus`));
        await pressKeys(browser, id, ['1', '2', ...['Backspace', 'Delete', 'Control+v', 'Control+x']
          .flatMap((key) => ['Control+a', key])]);
        assert.equal(await valueOf(browser, id), before,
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
      await pressKeys(browser, 'R(1)', ['Control+a', 'Control+c']);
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
        shown.push(await browser.evaluate(textsScript, results));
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
          const shown = await layoutShown(browser, viewport);
          const there = chromium[name];
          const { typing } = viewport;
          assert.deepEqual(shown.unobscured, typing ? [typing, typingCaption] : [],
            step(`${name}: the box being typed into and its caption in view, nothing over them`));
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
