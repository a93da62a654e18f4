// Where the form does not fit the viewport at its own size, the same controls stand in one column
// for a hand: readable text, boxes a thumb can hit, no sideways scrolling, the reading order top
// to bottom, and a focused box that stays in view above a phone's keyboard. Where the form fits,
// it is the form (layout.test.mjs).
import {
  axeViolations, byId, cssRgb, expect, faintContrast, inputs, keyboardOf, layout, nativeRuns,
  outside, pageUrl, phone, phoneAboveKeyboard, rectanglesScript, resultTexts, sideways, test,
  typeOver, typeReferenceRun,
} from './support.mjs';

const wcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
const { width: formWidth, height: formHeight } = layout.window.pixels;
// Upright phones, a width each, with their usual heights.
const phones = [
  { width: 320, height: 568 },
  phone.viewport,
  { width: 390, height: 844 },
  { width: 412, height: 915 },
];
const outsideIds = outside.map(({ id }) => id);
const shown = layout.readingOrder.filter((id) => !outsideIds.includes(id));
const controlOf = (id) => layout.controls.find((control) => control.id === id);

// In the page: each control's text size and colours, and whether its element cuts its text off.
function stylesScript(ids) {
  return Object.fromEntries(ids.map((id) => {
    const node = document.getElementById(id);
    const style = getComputedStyle(node);
    return [id, {
      fontSize: parseFloat(style.fontSize),
      color: style.color,
      background: style.backgroundColor,
      cut: node.tagName !== 'INPUT' && node.tagName !== 'DIV' &&
        (node.scrollWidth > node.clientWidth + 0.5 || node.scrollHeight > node.clientHeight + 0.5),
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

for (const viewport of phones) {
  const { width } = viewport;
  test.describe(`on a phone ${width} px wide`, () => {
    test.use({ ...phone, viewport });

    test('one column in the reading order, readable, for a thumb, nothing cut off', async ({ page }) => {
      await page.goto(pageUrl);
      await page.evaluate(() => document.fonts.ready);
      expect(await sideways(page), 'sideways scrolling').toBeLessThanOrEqual(0);
      // As wide as the screen, and at the top, above where a keyboard opens.
      const [form] = Object.values(await page.evaluate(rectanglesScript, [layout.window.name]));
      expect([form.left, form.top, form.width]).toEqual([0, 0, width]);
      const seen = await measure(page);
      let above = -Infinity;
      for (const id of shown) {
        const control = controlOf(id);
        const at = seen[id];
        // Top to bottom in the reading order, each below the one before it.
        expect(at.top, `${id} below what is read before it`).toBeGreaterThanOrEqual(above - 0.5);
        above = at.bottom;
        expect(at.left, id).toBeGreaterThanOrEqual(0);
        expect(at.right, id).toBeLessThanOrEqual(width);
        expect(at.cut, `${id}'s text cut off`).toBe(false);
        if (control.spokenName !== undefined) {
          expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(16);
          expect(at.height, `${id}'s height`).toBeGreaterThanOrEqual(44);
          // As wide as the column: as wide as the widest header.
          expect(at.width, `${id}'s width`).toBeCloseTo(seen.Label3.width, 0);
        } else if (control.kind === 'label') {
          expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(14);
        }
        if (control.kind !== 'picture') {
          // The layout's colours: the same elements as the form's, the same rules.
          expect(at.color, `${id}'s text`).toBe(cssRgb(control.textColour.rgb));
          expect(at.background, `${id}'s background`).toBe(cssRgb(control.background.rgb));
        }
      }
      for (const id of outsideIds) {
        expect(seen[id].height, `${id} out of view`).toBe(0);
      }
      const drawing = await page.locator('.picture img').evaluate((img) =>
        [img.getBoundingClientRect().width, img.naturalWidth, img.complete]);
      expect(drawing[2]).toBe(true);
      expect(drawing[0], 'the picture at its own size').toBe(drawing[1]);
    });

    test('axe, with the WCAG 2.2 AA rules, finds nothing but the layout\'s own contrast', async ({ page }) => {
      await page.goto(pageUrl);
      const found = await axeViolations(page, { runOnly: { type: 'tag', values: wcag22 } });
      expect(found).toEqual([faintContrast]);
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
    await expect(byId(page, 'R(10)')).toHaveValue('');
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
  // which Chromium gives it only when the viewport asks.
  test('above an open keyboard the focused box stays in view, and the results scroll into view with it focused', async ({ page }) => {
    await page.goto(pageUrl);
    expect(await page.locator('meta[name="viewport"]').getAttribute('content'))
      .toContain('interactive-widget=resizes-content');
    const inView = (id) => page.evaluate((target) => {
      const { top, bottom } = document.getElementById(target).getBoundingClientRect();
      return top >= 0 && bottom <= innerHeight;
    }, id);
    for (const box of inputs) {
      await page.setViewportSize(phone.viewport);
      await page.evaluate(() => scrollTo(0, 0));
      await byId(page, box.id).tap();
      await page.setViewportSize(phoneAboveKeyboard);
      await expect.poll(() => inView(box.id), `${box.id} above the keyboard`).toBe(true);
      // Its caption too.
      expect(await inView(box.caption), box.id).toBe(true);

      // Scrolled by a finger down to the last result: the focus and the keyboard stay.
      await page.mouse.wheel(0, 5000);
      await expect.poll(() => inView('R(9)'), 'the last result').toBe(true);
      await expect(byId(page, box.id)).toBeFocused();
    }
    // A result brought by a finger to just below the slope's box, which stays at the top; typing
    // into the slope then changes it in view, and scrolls nowhere.
    const top = (id) => page.evaluate((target) =>
      document.getElementById(target).getBoundingClientRect().top, id);
    await page.mouse.wheel(0, (await top('R(10)')) - 64);
    await expect.poll(() => top('R(10)')).toBeCloseTo(64, -1);
    const scrolled = await page.evaluate(() => scrollY);
    const before = await byId(page, 'R(10)').inputValue();
    await typeOver(keyboardOf(page), 'D(4)', '0.5');
    await expect(byId(page, 'R(10)')).not.toHaveValue(before);
    expect(await page.evaluate(() => scrollY)).toBe(scrolled);
    const [slope, velocity] = await Promise.all(['D(4)', 'R(10)'].map((id) => byId(page, id).boundingBox()));
    expect(slope.y).toBe(0);
    expect(velocity.y, 'the velocity below the slope\'s box').toBeGreaterThanOrEqual(slope.y + slope.height);
    expect(await inView('R(10)')).toBe(true);
  });
});

// The first three upright phones, turned on their side.
test.describe('on a phone on its side', () => {
  for (const { width: height, height: width } of phones.slice(0, 3)) {
    test(`${width} x ${height}: each caption beside its box, readable, for a thumb`, async ({ browser }) => {
      const context = await browser.newContext({ ...phone, viewport: { width, height } });
      const page = await context.newPage();
      await page.goto(pageUrl);
      expect(await sideways(page), 'sideways scrolling').toBeLessThanOrEqual(0);
      const seen = await measure(page);
      for (const box of layout.controls.filter((c) => c.caption && !c.outside)) {
        const [at, caption] = [seen[box.id], seen[box.caption]];
        expect(at.fontSize, box.id).toBeGreaterThanOrEqual(16);
        expect(at.height, box.id).toBeGreaterThanOrEqual(44);
        expect(caption.right, `${box.caption} left of ${box.id}`).toBeLessThanOrEqual(at.left);
        expect((caption.top + caption.bottom) / 2, box.caption)
          .toBeCloseTo((at.top + at.bottom) / 2, 0);
      }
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
    const seen = await measure(page);
    expect(seen['D(0)'].fontSize).toBeGreaterThanOrEqual(16);
    expect(seen['D(0)'].height).toBeGreaterThanOrEqual(44);
    expect(await sideways(page)).toBeLessThanOrEqual(0);
    await context.close();
  });
}
