// Where the form does not fit the viewport at its own size, the same controls stand in one column
// for a hand: on a phone held upright every input and result in view at once, readable, with
// boxes a thumb or a finger can hit, no sideways scrolling, the reading order top to bottom, the
// texts at WCAG's contrast; above a phone's keyboard, the box being typed into in view with its
// caption and the results beside it. Where the form fits, it is the form (layout.test.mjs).
import {
  axeViolations, byId, cssRgb, expect, inputs, keyboardOf, layout, nativeRuns, outside, pageUrl,
  phone, phoneAboveKeyboard, rectanglesScript, results, resultTexts, sideways, test, typeOver,
  typeReferenceRun, unobscuredScript,
} from './support.mjs';

const wcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
const { width: formWidth, height: formHeight } = layout.window.pixels;
// Upright phones, a width each, with their usual heights; on all but the smallest every input and
// result is in view at once.
const [smallPhone, ...phones] = [
  { width: 320, height: 568 },
  phone.viewport,
  { width: 390, height: 844 },
  { width: 412, height: 915 },
];
const outsideIds = outside.map(({ id }) => id);
const shown = layout.readingOrder.filter((id) => !outsideIds.includes(id));
const controlOf = (id) => layout.controls.find((control) => control.id === id);
const shownBoxes = layout.controls.filter((control) => control.caption && !control.outside);
const shownResults = results.filter((id) => !outsideIds.includes(id));
const editable = shownBoxes.filter((box) => box.kind === 'textBox');
const [velocity, discharge] = ['R(10)', 'R(11)'];
const pictureId = layout.controls.find((control) => control.kind === 'picture').id;

// In the page: each control's text size and colours, and whether a word of its text runs beyond
// its element's edges.
function stylesScript(ids) {
  return Object.fromEntries(ids.map((id) => {
    const node = document.getElementById(id);
    const style = getComputedStyle(node);
    const edges = node.getBoundingClientRect();
    const beyond = (word) => word.left < edges.left - 0.5 || word.right > edges.right + 0.5 ||
      word.top < edges.top - 0.5 || word.bottom > edges.bottom + 0.5;
    let cut = false;
    const texts = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
    while (texts.nextNode()) {
      for (const word of texts.currentNode.data.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(texts.currentNode, word.index);
        range.setEnd(texts.currentNode, word.index + word[0].length);
        cut ||= Array.from(range.getClientRects()).some(beyond);
      }
    }
    return [id, {
      fontSize: parseFloat(style.fontSize),
      color: style.color,
      background: style.backgroundColor,
      cut,
    }];
  }));
}

// What the page shows of each control: its rectangle in the page (not in the viewport), and its
// text.
async function measure(page) {
  const rectangles = await page.evaluate(rectanglesScript, layout.readingOrder);
  const styles = await page.evaluate(stylesScript, layout.readingOrder);
  return Object.fromEntries(layout.readingOrder.map((id) =>
    [id, { ...rectangles[id], ...styles[id] }]));
}

// The column's rules, wherever it stands: in the reading order, each control at or below the one
// read before it and each box right of its caption; text and boxes at least the sizes that a hand
// needs; nothing cut off, overlapping or beyond the viewport's sides; the layout's colours, at
// WCAG's contrast; what the window never shows out of view; the picture at its own size, and its
// caption on the picture's axis.
async function expectColumn(page, width) {
  await page.evaluate(() => document.fonts.ready);
  expect(await sideways(page), 'sideways scrolling').toBeLessThanOrEqual(0);
  const seen = await measure(page);
  let above = -Infinity;
  for (const id of shown) {
    const control = controlOf(id);
    const at = seen[id];
    expect(at.top, `${id} not above what is read before it`).toBeGreaterThanOrEqual(above - 0.5);
    above = at.top;
    expect(at.left, id).toBeGreaterThanOrEqual(0);
    expect(at.right, id).toBeLessThanOrEqual(width);
    expect(at.cut, `${id}'s text cut off`).toBe(false);
    if (control.caption) {
      expect(seen[control.caption].right, `${control.caption} left of ${id}`)
        .toBeLessThanOrEqual(at.left);
    }
    if (control.kind === 'textBox') {
      // Text that no phone zooms into as the box takes the focus.
      expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(16);
    }
    if (inputs.includes(control)) {
      expect(at.height, `${id}'s height, for a thumb`).toBeGreaterThanOrEqual(44);
    } else if (control.caption) {
      expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(14);
      expect(at.height, `${id}'s height, WCAG's target`).toBeGreaterThanOrEqual(24);
    } else if (control.kind === 'label') {
      expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(13);
    }
    if (control.kind !== 'picture') {
      // The layout's colours, a faint one darkened in its own hue as the generator has it.
      const text = (control.strongerTextColour ?? control.textColour).rgb;
      expect(at.color, `${id}'s text`).toBe(cssRgb(text));
      expect(at.background, `${id}'s background`).toBe(cssRgb(control.background.rgb));
    }
  }
  for (const [i, first] of shown.entries()) {
    for (const second of shown.slice(i + 1)) {
      const [a, b] = [seen[first], seen[second]];
      const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      expect(across > 0.5 && down > 0.5, `${first} overlaps ${second}`).toBe(false);
    }
  }
  for (const id of outsideIds) {
    expect(seen[id].height, `${id} out of view`).toBe(0);
  }
  const drawing = await page.locator('.picture img').evaluate((img) =>
    [img.getBoundingClientRect().width, img.naturalWidth, img.complete]);
  expect(drawing[2]).toBe(true);
  expect(drawing[0], 'the picture at its own size').toBe(drawing[1]);
  const [picture, caption] = [pictureId, shown[shown.indexOf(pictureId) + 1]].map((id) => seen[id]);
  expect((caption.left + caption.right) / 2, 'the picture\'s caption on its axis')
    .toBeCloseTo((picture.left + picture.right) / 2, 0);
  return seen;
}

for (const viewport of [smallPhone, ...phones]) {
  const { width, height } = viewport;
  test.describe(`on a phone ${width} x ${height}`, () => {
    test.use({ ...phone, viewport });

    test('one column in the reading order, readable, for a hand, nothing cut off', async ({ page }) => {
      await page.goto(pageUrl);
      const seen = await expectColumn(page, width);
      // As wide as the screen, and at the top, above where a keyboard opens.
      const [form] = Object.values(await page.evaluate(rectanglesScript, [layout.window.name]));
      expect([form.left, form.top, form.width]).toEqual([0, 0, width]);
      // Every box as wide as every other.
      for (const box of shownBoxes) {
        expect(seen[box.id].width, `${box.id}'s width`).toBeCloseTo(seen['D(0)'].width, 0);
      }
    });

    if (viewport !== smallPhone) {
      test('every input and result on the first screen with its caption, at a glance', async ({ page }) => {
        await page.goto(pageUrl);
        await page.evaluate(() => document.fonts.ready);
        const ids = shownBoxes.flatMap(({ id, caption }) => [id, caption]);
        expect(await page.evaluate(unobscuredScript, ids)).toEqual(ids);
      });
    }

    test('axe, with the WCAG 2.2 AA rules, finds nothing, contrast included', async ({ page }) => {
      await page.goto(pageUrl);
      expect(await axeViolations(page, { runOnly: { type: 'tag', values: wcag22 } })).toEqual([]);
    });
  });
}

test.describe('on a phone', () => {
  test.use(phone);

  // The width of the column cannot change a result: the runs are typed on one phone.
  test('the reference runs typed key by key give the native texts', async ({ page }) => {
    await page.goto(pageUrl);
    for (const run of nativeRuns('.')) {
      await typeReferenceRun(keyboardOf(page, { tap: true }), run);
      expect(await resultTexts(page), `after ${run.typed.join(' / ')}`).toEqual(run.results);
    }
  });

  test('a tap opens a full text keyboard', async ({ page }) => {
    await page.goto(pageUrl);
    const slope = byId(page, 'D(4)');
    await slope.tap();
    await expect(slope).toBeFocused();
    // A text keyboard, not a numeric one: "." and "-" are on every phone's.
    expect(await slope.evaluate((node) => [node.type, node.inputMode])).toEqual(['text', '']);
    await typeOver(keyboardOf(page), 'D(4)', '-1.5');
    await expect(byId(page, velocity)).toHaveValue('');
  });

  test('the tab order and the spoken names are the form\'s, the box outside it included', async ({ page }) => {
    await page.goto(pageUrl);
    const visited = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 1; i < layout.tabStops.length; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await page.evaluate(() => document.activeElement.id));
    }
    expect(visited).toEqual(layout.tabStops);
    for (const box of layout.controls.filter((c) => c.spokenName !== undefined)) {
      await expect(byId(page, box.id), box.id).toHaveAccessibleName(box.spokenName);
    }
  });

  // A keyboard that opens takes the lower part of the viewport: the page is left with the rest,
  // which Chromium gives it only when the viewport asks. What is typed into each box changes the
  // velocity.
  test('above an open keyboard the box being typed into stays in view with its caption, and V, Q and most results with it', async ({ page }) => {
    const typed = { 'D(0)': '0.30', 'D(1)': '90', 'D(3)': '0.013', 'D(4)': '2', 'R(13)': '50' };
    await page.goto(pageUrl);
    expect(await page.locator('meta[name="viewport"]').getAttribute('content'))
      .toContain('interactive-widget=resizes-content');
    for (const box of editable) {
      await page.setViewportSize(phone.viewport);
      await page.evaluate(() => scrollTo(0, 0));
      await byId(page, box.id).tap();
      await page.setViewportSize(phoneAboveKeyboard);
      const ids = [...new Set([box.id, box.caption, ...shownResults])];
      const unobscured = () => page.evaluate(unobscuredScript, ids);
      await expect.poll(unobscured, `${box.id} and its caption above the keyboard`)
        .toEqual(expect.arrayContaining([box.id, box.caption, velocity, discharge]));
      const inView = (await unobscured()).filter((id) => shownResults.includes(id));
      expect(inView.length, `the results in view with ${box.id}: ${inView.join(' ')}`)
        .toBeGreaterThanOrEqual(8);

      // Typing changes the results in view, and scrolls nowhere.
      const scrolled = await page.evaluate(() => scrollY);
      const before = await resultTexts(page);
      await typeOver(keyboardOf(page), box.id, typed[box.id]);
      if (inputs.includes(box)) {
        await expect(byId(page, velocity), box.id).not.toHaveValue(before[results.indexOf(velocity)]);
      }
      expect(await page.evaluate(() => scrollY), `typing into ${box.id}`).toBe(scrolled);
      expect(await unobscured()).toEqual(expect.arrayContaining(inView));
    }
  });
});

// The first three upright phones, turned on their side.
test.describe('on a phone on its side', () => {
  for (const { width: height, height: width } of [smallPhone, ...phones.slice(0, 2)]) {
    test(`${width} x ${height}: the same column, readable, for a hand`, async ({ browser }) => {
      const context = await browser.newContext({ ...phone, viewport: { width, height } });
      const page = await context.newPage();
      await page.goto(pageUrl);
      await expectColumn(page, width);
      await context.close();
    });
  }
});

// One pixel short of the form, either way, and it takes the column.
for (const viewport of [{ width: formWidth - 1, height: 800 }, { width: 1280, height: formHeight - 1 }]) {
  test(`at ${viewport.width} x ${viewport.height} the controls stand in the column`, async ({ browser }) => {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    await page.goto(pageUrl);
    await expectColumn(page, viewport.width);
    await context.close();
  });
}
