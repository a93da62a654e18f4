// Where the form does not fit the viewport at its own size, the same controls stand in one column
// for a hand: readable text, boxes a thumb can hit, no sideways scrolling, the reading order top
// to bottom, and a focused box that stays in view above a phone's keyboard. Where the form fits,
// it is the form; on a touch screen larger than it, the form grows.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import {
  byId, expect, inputs, layout, nativeRuns, pageUrl, resultTexts, test,
} from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const wcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
// The boxes whose layout colours fall short of WCAG's contrast, as on the desktop.
const faintBoxes = ['D(0)', 'D(1)', 'D(3)', 'D(4)', 'R(10)'];

const { width: formWidth, height: formHeight } = layout.window.pixels;
const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Upright phones, a width each, with their usual heights.
const phones = [[320, 568], [360, 740], [390, 844], [412, 915]];
// The controls that the window never shows: wholly outside its client area.
const outside = layout.controls.filter(({ pixels: p }) => p.left >= formWidth ||
  p.top >= formHeight || p.left + p.width <= 0 || p.top + p.height <= 0).map((c) => c.id);
const shown = layout.readingOrder.filter((id) => !outside.includes(id));
const isBox = (id) => layout.controls.find((c) => c.id === id).spokenName !== undefined;

// What the page shows of each control, in CSS pixels of the page (not of the viewport).
async function measure(page) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const node = document.getElementById(id);
    const { left, top, right, bottom, width, height } = node.getBoundingClientRect();
    const style = getComputedStyle(node);
    return [id, {
      left, right, width, height, top: top + scrollY, bottom: bottom + scrollY,
      fontSize: parseFloat(style.fontSize),
      color: style.color,
      background: style.backgroundColor,
      // Text that its element cuts off.
      cut: node.tagName !== 'INPUT' && node.tagName !== 'DIV' &&
        (node.scrollWidth > node.clientWidth + 0.5 || node.scrollHeight > node.clientHeight + 0.5),
    }];
  })), layout.readingOrder);
}

async function sideways(page) {
  return page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
}

async function axeViolations(page, tags) {
  await page.evaluate(axeSource);
  const { violations } = await page.evaluate(
    (runOnly) => window.axe.run(document, { runOnly: { type: 'tag', values: runOnly } }), tags);
  return violations.map((violation) => ({
    id: violation.id,
    targets: violation.nodes.map((node) => node.target.join(' ')).sort(),
  }));
}

const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;

for (const [width, height] of phones) {
  test.describe(`on a phone ${width} px wide`, () => {
    test.use({ ...phone, viewport: { width, height } });

    test('one column in the reading order, readable, for a thumb, nothing cut off', async ({ page }) => {
      await page.goto(pageUrl);
      await page.evaluate(() => document.fonts.ready);
      expect(await sideways(page), 'sideways scrolling').toBeLessThanOrEqual(0);
      const seen = await measure(page);
      let above = -Infinity;
      for (const id of shown) {
        const control = layout.controls.find((c) => c.id === id);
        const at = seen[id];
        // Top to bottom in the reading order, each below the one before it.
        expect(at.top, `${id} below what is read before it`).toBeGreaterThanOrEqual(above - 0.5);
        above = at.bottom;
        expect(at.left, id).toBeGreaterThanOrEqual(0);
        expect(at.right, id).toBeLessThanOrEqual(width);
        expect(at.cut, `${id}'s text cut off`).toBe(false);
        if (isBox(id)) {
          expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(16);
          expect(at.height, `${id}'s height`).toBeGreaterThanOrEqual(44);
          // As wide as the column: as wide as the widest header.
          expect(at.width, `${id}'s width`).toBeCloseTo(seen.Label3.width, 0);
        } else if (control.kind === 'label') {
          expect(at.fontSize, `${id}'s text`).toBeGreaterThanOrEqual(14);
        }
        if (control.kind !== 'picture') {
          // The layout's colours: the same elements as the form's, the same rules.
          expect(at.color, `${id}'s text`).toBe(rgb(control.textColour.rgb));
          expect(at.background, `${id}'s background`).toBe(rgb(control.background.rgb));
        }
      }
      for (const id of outside) {
        expect(seen[id].height, `${id} out of view`).toBe(0);
      }
      const drawing = await page.locator('.picture img').evaluate((img) =>
        [img.getBoundingClientRect().width, img.naturalWidth, img.complete]);
      expect(drawing[2]).toBe(true);
      expect(drawing[0], 'the picture at its own size').toBe(drawing[1]);
    });

    test('axe, with the WCAG 2.2 AA rules, finds nothing but the layout\'s own contrast', async ({ page }) => {
      await page.goto(pageUrl);
      const selectors = faintBoxes.map((id) => `#${id.replace(/[()]/g, '\\$&')}`).sort();
      expect(await axeViolations(page, wcag22)).toEqual([{ id: 'color-contrast', targets: selectors }]);
    });

    test('the reference runs typed key by key give the native texts', async ({ page }) => {
      await page.goto(pageUrl);
      for (const run of nativeRuns('.')) {
        for (const [i, text] of run.typed.entries()) {
          if (text !== '') {
            const box = byId(page, inputs[i].id);
            await box.tap();
            await page.keyboard.press('ControlOrMeta+A');
            await page.keyboard.type(text);
            await expect(box).toHaveValue(text);
          }
        }
        expect(await resultTexts(page), `after ${run.typed.join(' / ')}`).toEqual(run.results);
      }
    });
  });
}

test.describe('on a phone', () => {
  test.use({ ...phone, viewport: { width: 390, height: 844 } });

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
      await page.setViewportSize({ width: 390, height: 844 });
      await page.evaluate(() => scrollTo(0, 0));
      await byId(page, box.id).tap();
      await page.setViewportSize({ width: 390, height: 420 });
      await expect.poll(() => inView(box.id), `${box.id} above the keyboard`).toBe(true);
      // Its caption too.
      expect(await inView(layout.controls.find((c) => c.id === box.id).caption), box.id).toBe(true);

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
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('0.5');
    await expect(byId(page, 'R(10)')).not.toHaveValue(before);
    expect(await page.evaluate(() => scrollY)).toBe(scrolled);
    const [slope, velocity] = await Promise.all(['D(4)', 'R(10)'].map((id) => byId(page, id).boundingBox()));
    expect(slope.y).toBe(0);
    expect(velocity.y, 'the velocity below the slope\'s box').toBeGreaterThanOrEqual(slope.y + slope.height);
    expect(await inView('R(10)')).toBe(true);
  });
});

test.describe('on a phone on its side', () => {
  for (const [width, height] of [[568, 320], [740, 360], [844, 390]]) {
    test(`${width} x ${height}: each caption beside its box, readable, for a thumb`, async ({ browser }) => {
      const context = await browser.newContext({ ...phone, viewport: { width, height } });
      const page = await context.newPage();
      await page.goto(pageUrl);
      expect(await sideways(page), 'sideways scrolling').toBeLessThanOrEqual(0);
      const seen = await measure(page);
      for (const box of layout.controls.filter((c) => c.caption && !outside.includes(c.id))) {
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

// Each control's rectangle relative to the form, in CSS pixels.
async function rectangles(page) {
  return page.evaluate(({ formId, ids }) => {
    const form = document.getElementById(formId).getBoundingClientRect();
    return {
      form: form.toJSON(),
      controls: Object.fromEntries(ids.map((id) => {
        const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
        return [id, { left: left - form.left, top: top - form.top, width, height }];
      })),
    };
  }, { formId: layout.window.name, ids: layout.controls.map((control) => control.id) });
}

// Where the form fits, with a mouse or with touch, it is the form at its size or larger.
for (const { viewport, touch, scale } of [
  { viewport: { width: formWidth, height: formHeight }, touch: false, scale: 1 },
  { viewport: { width: 1280, height: 800 }, touch: false, scale: 1 },
  { viewport: { width: formWidth, height: formHeight }, touch: true, scale: 1 },
  { viewport: { width: 1024, height: 768 }, touch: true, scale: Math.min(2, 1024 / formWidth, 768 / formHeight) },
  { viewport: { width: 1366, height: 1024 }, touch: true, scale: 2 },
]) {
  const name = `${viewport.width} x ${viewport.height}${touch ? ', touch' : ''}`;
  test(`at ${name} the form stands whole, at ${scale.toFixed(3)} times its size`, async ({ browser }) => {
    const context = await browser.newContext(
      { viewport, ...(touch ? { hasTouch: true, isMobile: true } : {}) });
    const page = await context.newPage();
    await page.goto(pageUrl);
    const { form, controls } = await rectangles(page);
    expect(form.width).toBeCloseTo(formWidth * scale, 1);
    expect(form.height).toBeCloseTo(formHeight * scale, 1);
    for (const control of layout.controls) {
      for (const side of ['left', 'top', 'width', 'height']) {
        expect(controls[control.id][side], `${control.id} ${side}`)
          .toBeCloseTo(control.pixels[side] * scale, scale === 1 ? 2 : 0);
      }
    }
    expect(await sideways(page)).toBeLessThanOrEqual(0);
    await context.close();
  });
}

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
