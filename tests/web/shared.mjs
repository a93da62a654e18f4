// What the page's tests in every engine, its benchmark and its pictures share, with no browser
// driver of their own: where the built page is, the layout library it was made from, the phone
// they emulate, the texts the native core gives and the hostile texts, scripts that run in the
// page under any driver, and typing into a box key by key.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = resolve(root, 'build/web');
// The web build names its page in page-file.
export const pageFile = resolve(build, readFileSync(resolve(build, 'page-file'), 'utf8').trim());
export const pageUrl = pathToFileURL(pageFile).href;
export const siteFolder = resolve(build, 'site');
// The layout library, as make_page writes it.
export const layout = JSON.parse(readFileSync(resolve(build, 'layout.json'), 'utf8'));
export const { title } = layout.window;
const expectedResults = resolve(build, 'tests/support/expected_results');

export const boxes = layout.controls.filter((control) => control.spokenName !== undefined);
export const inputs = boxes.filter((box) => box.id.startsWith('D('));
// The result boxes in the order of the native core's columns: R(0) to R(13).
export const results = boxes.filter((box) => box.id.startsWith('R('))
  .sort((a, b) => a.box.index - b.box.index).map((box) => box.id);
// The controls whose text colour falls short of WCAG's contrast, and those the window never
// shows, as the generator finds them.
export const faint = layout.controls.filter((control) => control.strongerTextColour);
export const outside = layout.controls.filter((control) => control.outside);

// The phone on which the tests, the benchmark and the pictures show the page's column, as
// Playwright emulates it; its size is the web build's (phone.json).
export const phone = {
  viewport: JSON.parse(readFileSync(resolve(build, 'phone.json'), 'utf8')),
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

// What an open keyboard, which takes about 45% of its screen, leaves that phone of its viewport.
export const phoneAboveKeyboard = { ...phone.viewport, height: 400 };

// A CSS selector of an element by its id, which holds parentheses.
export function idSelector(id) {
  return `[id="${id}"]`;
}

// The native core's texts: for the reference runs typed key by key, or after each pasted text.
export function nativeRuns(separator) {
  return execFileSync(expectedResults, [separator], { encoding: 'utf8' })
    .trim().split('\n').map((line) => {
      const fields = line.split('|');
      return { typed: fields.slice(0, 4), results: fields.slice(4, 18) };
    });
}

export function nativeAfterPastes(separator, pastes) {
  const input = pastes.map(({ box, text }) => `${box}|${text}\n`).join('');
  return execFileSync(expectedResults, [separator, '--pasted'],
    { input, encoding: 'utf8', maxBuffer: 1 << 26 })
    .trim().split('\n').map((line) => line.split('|').slice(0, 14));
}

// Texts that no one should type, each pasted over a whole box: one change and one run each.
export const hostilePastes = [
  { box: 'D(0)', text: '1E400' },
  { box: 'D(0)', text: '0.20' },
  { box: 'D(4)', text: '-1' },
  { box: 'D(1)', text: '400' },
  { box: 'D(1)', text: '<script>alert(1)</script>' },
  { box: 'D(1)', text: '1 2 0' },
  { box: 'D(3)', text: '1e-320' },
  { box: 'D(3)', text: '\u202E0.009' },
  { box: 'D(3)', text: '0,009' },
  { box: 'D(3)', text: '0.009' },
  { box: 'D(0)', text: '\uFF10.\uFF12' },
  { box: 'D(0)', text: '😀0.3' },
  { box: 'D(0)', text: '-0.20' },
  { box: 'D(0)', text: 'NaN' },
  { box: 'D(0)', text: '1E200' },
  { box: 'D(0)', text: `0.${'0'.repeat(100000)}2E100000` },
  { box: 'D(4)', text: '9'.repeat(1000000) },
  { box: 'D(4)', text: `1.${'5'.repeat(1000000)}` },
  { box: 'D(0)', text: '1e12' },
  { box: 'D(1)', text: '1e-10' },
  { box: 'D(1)', text: '120' },
  { box: 'D(0)', text: '0.20' },
];

// Scripts that run in the page, under any driver's evaluate(script, argument).

// Resolves once the page's core has started and computed any edit made before (the page marks
// that moment 'core ready'): from then on the result boxes follow each edit at once.
export function coreReadyScript() {
  const ready = () => performance.getEntriesByName('core ready', 'mark').length > 0;
  return new Promise((resolve) => {
    if (ready()) {
      resolve();
      return;
    }
    new PerformanceObserver((list, observer) => {
      if (ready()) {
        observer.disconnect();
        resolve();
      }
    }).observe({ type: 'mark' });
  });
}

// The texts of the boxes of `ids`.
export function textsScript(ids) {
  return ids.map((id) => document.getElementById(id).value);
}

// The rectangle of each element of `ids` in the document (not the viewport), in CSS pixels.
export function rectanglesScript(ids) {
  return Object.fromEntries(ids.map((id) => {
    const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
    const [x, y] = [left + scrollX, top + scrollY];
    return [id, { left: x, top: y, width, height, right: x + width, bottom: y + height }];
  }));
}

// Of the elements of `ids`, those wholly inside the viewport with nothing drawn over them, as a
// finger finds them there: near each corner and at the centre.
export function unobscuredScript(ids) {
  return ids.filter((id) => {
    const element = document.getElementById(id);
    const { left, top, right, bottom } = element.getBoundingClientRect();
    const points = [[(left + right) / 2, (top + bottom) / 2], [left + 2, top + 2],
      [right - 2, top + 2], [left + 2, bottom - 2], [right - 2, bottom - 2]];
    return bottom > top && left >= 0 && top >= 0 && right <= innerWidth && bottom <= innerHeight &&
      points.every(([x, y]) => element.contains(document.elementFromPoint(x, y)));
  });
}

// A colour of layout.json, #rrggbb, as getComputedStyle writes it.
export function cssRgb(hex) {
  return `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
}

// Rectangles from rectanglesScript, from the top-left corner of the one of `origin`.
export function relativeTo(rectangles, origin) {
  const { left: x, top: y } = rectangles[origin];
  return Object.fromEntries(Object.entries(rectangles).map(([id, { left, top, width, height }]) =>
    [id, { left: left - x, top: top - y, width, height }]));
}

// Typing as a person types, through a keyboard: { name, focus(id), type(character), press(key),
// evaluate(script, argument) }, where a key is a name ('Backspace', 'End', 'Tab') or 'Control+'
// and a letter. After each key it waits until the page has received it and the box shows it,
// so that nothing is read before the page has seen every key. Nothing is typed again: a key that
// the browser loses fails as a lost key, never as a wrong result, and one that the page refuses
// or undoes fails as the page's fault.

// How long a key may take to reach the box on a loaded machine.
const keyDeadline = 10_000;

// In the page: from the first call on, counts the keys that go down in it (modifiers aside) and
// the input events that enter text, and keeps the last key's events, which tell afterwards
// whether the page cancelled them; returns the counts.
function keyCountScript() {
  if (window.keysSeen === undefined) {
    const seen = { keys: 0, inputs: 0, events: [] };
    window.keysSeen = seen;
    window.addEventListener('keydown', (event) => {
      if (!['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) {
        seen.keys += 1;
        seen.events = [event];
      }
    }, { capture: true });
    window.addEventListener('beforeinput', (event) => seen.events.push(event), { capture: true });
    window.addEventListener('input', () => {
      seen.inputs += 1;
    }, { capture: true });
  }
  return { keys: window.keysSeen.keys, inputs: window.keysSeen.inputs };
}

// In the page: the box's text and selection, whether it has the focus, the counts of
// keyCountScript, where the last key went, and whether the page cancelled it.
function boxScript(id) {
  const box = document.getElementById(id);
  const { keys, inputs, events } = window.keysSeen;
  return {
    text: box.value,
    selected: [box.selectionStart, box.selectionEnd],
    focused: document.activeElement === box,
    keys,
    inputs,
    keyTarget: events[0]?.target.id,
    cancelled: events.some((event) => event.defaultPrevented),
  };
}

// Sends one key and waits until the page has received it and `shows(box)` holds of the box. It
// fails with `seen(box)`, what the box shows, and why: at once where the key went to another
// element, which took the focus; on the deadline where the key never reached the page, the page
// cancelled it, or a key that enters text (`enters`) brought no input event.
async function sendKey(keyboard, id, key, { enters, shows, seen }) {
  const before = await keyboard.evaluate(keyCountScript);
  await (key.length === 1 ? keyboard.type(key) : keyboard.press(key));
  const deadline = Date.now() + keyDeadline;
  for (;;) {
    const box = await keyboard.evaluate(boxScript, id);
    const received = box.keys > before.keys;
    if (received && box.keyTarget !== id) {
      throw new Error(`${keyboard.name}: the key went to ${box.keyTarget || 'the page'}, which ` +
        `took the focus from ${id}: ${seen(box)}`);
    }
    if (received && shows(box)) {
      return;
    }
    if (Date.now() > deadline) {
      const [why, after] =
        !received ? ['the browser lost a key: ', '']
          : box.cancelled ? ['the page cancelled a key: ', '']
            : enters && box.inputs === before.inputs
              ? ['the browser lost a key: ', ' (it reached the page, but entered no text)']
              : ['', ', though the browser took the key'];
      throw new Error(`${keyboard.name}: ${why}${seen(box)}${after}`);
    }
    await sleep(10);
  }
}

async function expectFocus(keyboard, id) {
  const deadline = Date.now() + keyDeadline;
  await keyboard.evaluate(keyCountScript);
  while (!(await keyboard.evaluate(boxScript, id)).focused) {
    if (Date.now() > deadline) {
      throw new Error(`${keyboard.name}: ${id} does not have the focus`);
    }
    await sleep(10);
  }
}

// Presses keys in the box that has the focus, each once the page has received the one before.
export async function pressKeys(keyboard, id, keys) {
  await expectFocus(keyboard, id);
  for (const key of keys) {
    await sendKey(keyboard, id, key, {
      enters: false,
      shows: () => true,
      seen: ({ text }) => `${id} holds '${text}' after ${key}`,
    });
  }
}

// Types text over the whole text of the box that has the focus: Control+A, then a key a
// character, each once the box shows the one before.
export async function typeOver(keyboard, id, text) {
  await expectFocus(keyboard, id);
  await sendKey(keyboard, id, 'Control+a', {
    enters: false,
    shows: (box) => box.selected[0] === 0 && box.selected[1] === box.text.length,
    seen: (box) => `Control+A selected ${box.selected.join(' to ')} of ${id}'s '${box.text}'`,
  });
  for (let typed = 1; typed <= text.length; ++typed) {
    const expected = text.slice(0, typed);
    await sendKey(keyboard, id, text[typed - 1], {
      enters: true,
      shows: (box) => box.text === expected,
      seen: (box) => `${id} holds '${box.text}' after typing '${expected}'`,
    });
  }
}

// Puts the focus in the box and types text over its text.
export async function typeInto(keyboard, id, text) {
  await keyboard.focus(id);
  await typeOver(keyboard, id, text);
}

// Types the inputs that a reference run gives, each over its box; the result boxes then hold the
// run's results.
export async function typeReferenceRun(keyboard, run) {
  for (const [i, text] of run.typed.entries()) {
    if (text !== '') {
      await typeInto(keyboard, inputs[i].id, text);
    }
  }
}
