// The page shows the window as the layout table has it wherever it fits: the form whole and
// centred, every control in its place, at the form's own size or, on a touch screen larger than
// it, larger; the captions in their embedded faces, Tab in the table's order, and sharp borders
// at any scale. Where it does not fit, the same controls stand in a column (phone.test.mjs).
import { PNG } from 'pngjs';
import {
  byId, expect, idSelector, layout, pageUrl, rectanglesScript, relativeTo, sideways, test,
} from './support.mjs';

const { name: formId, pixels: { width: formWidth, height: formHeight } } = layout.window;

// A touch screen's margin around the grown form, on every side.
const touchMargin = 8;

// Where the form fits, with a mouse or with touch, it is the form at its size or larger: each
// control where the table puts it, in whole pixels as layout.json gives them, scaled with the form;
// grown on a touch screen, it keeps a margin from every edge.
for (const { viewport, touch, scale } of [
  { viewport: { width: formWidth, height: formHeight }, touch: false, scale: 1 },
  { viewport: { width: 1280, height: 800 }, touch: false, scale: 1 },
  { viewport: { width: formWidth, height: formHeight }, touch: true, scale: 1 },
  {
    viewport: { width: 1024, height: 768 },
    touch: true,
    scale: Math.min(2, (1024 - 2 * touchMargin) / formWidth, (768 - 2 * touchMargin) / formHeight),
  },
  { viewport: { width: 1366, height: 1024 }, touch: true, scale: 2 },
]) {
  const name = `${viewport.width} x ${viewport.height}${touch ? ', touch' : ''}`;
  test(`at ${name} the form stands whole and centred, at ${scale.toFixed(3)} times its size`, async ({ browser }) => {
    const context = await browser.newContext(
      { viewport, ...(touch ? { hasTouch: true, isMobile: true } : {}) });
    const page = await context.newPage();
    await page.goto(pageUrl);
    const ids = [formId, ...layout.controls.map(({ id }) => id)];
    const shown = await page.evaluate(rectanglesScript, ids);
    const form = shown[formId];
    expect(form.width).toBeCloseTo(formWidth * scale, 1);
    expect(form.height).toBeCloseTo(formHeight * scale, 1);
    expect(form.left + form.width / 2).toBeCloseTo(viewport.width / 2, 0);
    expect(form.top + form.height / 2).toBeCloseTo(viewport.height / 2, 0);
    if (scale > 1) {
      expect(Math.min(form.left, form.top), 'the margin').toBeGreaterThanOrEqual(touchMargin);
    }
    const controls = relativeTo(shown, formId);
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

test('captions, initial texts and kinds are the table\'s', async ({ page }) => {
  await page.goto(pageUrl);
  for (const control of layout.controls) {
    const element = byId(page, control.id);
    const tag = await element.evaluate((node) => node.tagName);
    if (control.kind === 'label') {
      expect(await element.textContent(), control.id).toBe(control.text);
    } else if (control.kind === 'picture') {
      await expect(element.locator('img')).toHaveCount(1);
    } else {
      expect(tag, control.id).toBe('INPUT');
      expect(await element.evaluate((node) => node.readOnly), control.id)
        .toBe(control.kind === 'readOnlyTextBox');
    }
  }
  await expect(byId(page, 'R(6)')).toHaveValue('');
  await expect(byId(page, 'D(1)')).toHaveValue('120');
});

test('captions are drawn bold in the embedded stand-ins of their faces', async ({ page }) => {
  await page.goto(pageUrl);
  await page.evaluate(() => document.fonts.ready);
  const session = await page.context().newCDPSession(page);
  await session.send('DOM.enable');
  await session.send('CSS.enable');
  const { root } = await session.send('DOM.getDocument');
  const standIns = Object.fromEntries(layout.faces.map((face) => [face.name, face.standIn]));
  const fileOf = (font) => layout.fontStyles.find((style) => style.face === font.face &&
    style.bold === font.bold && style.italic === font.italic).standInFile;
  for (const control of layout.controls.filter((c) => c.kind === 'label')) {
    const { nodeId } = await session.send('DOM.querySelector',
      { nodeId: root.nodeId, selector: idSelector(control.id) });
    const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
    expect(fonts, control.id).toHaveLength(1);
    expect(fonts[0].familyName, control.id).toBe(standIns[control.font.face]);
    expect(fonts[0].isCustomFont, `${control.id} is drawn in the embedded face`).toBe(true);
    // The glyphs come from the stand-in's file for the caption's style, not from another style's.
    expect(`${fonts[0].postScriptName}.ttf`, control.id).toBe(fileOf(control.font));
    const style = await byId(page, control.id).evaluate((node) => {
      const { fontWeight, fontStyle } = getComputedStyle(node);
      return { fontWeight, fontStyle };
    });
    expect(style.fontWeight, control.id).toBe(control.font.bold ? '700' : '400');
    expect(style.fontStyle, control.id).toBe(control.font.italic ? 'italic' : 'normal');
  }
});

test('Tab and Shift+Tab visit the boxes and the picture in the table\'s order', async ({ page }) => {
  await page.goto(pageUrl);
  const walk = async (key) => {
    const visited = [];
    for (let i = 1; i < layout.tabStops.length; ++i) {
      await page.keyboard.press(key);
      visited.push(await page.evaluate(() => document.activeElement.id));
    }
    return visited;
  };
  expect(await walk('Tab')).toEqual(layout.tabStops.slice(1));
  expect(await walk('Shift+Tab')).toEqual(layout.tabStops.slice(0, -1).reverse());
});

test('tabbing into the box below the form neither scrolls nor shifts the form', async ({ page }) => {
  await page.setViewportSize({ width: 640, height: 470 });
  await page.goto(pageUrl);
  const where = () => page.evaluate(() => {
    const form = document.querySelector('main');
    const { left, top } = form.getBoundingClientRect();
    const children = Array.from(form.children, (child) => child.getBoundingClientRect().top);
    return { left, top, children, scrollX, scrollY, formScroll: form.scrollTop };
  });
  const before = await where();
  await byId(page, 'R(5)').focus();
  await page.keyboard.press('Tab');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('R(6)');
  expect(await where()).toEqual(before);
  await page.keyboard.press('Tab');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('R(7)');
  expect(await where()).toEqual(before);
});

// A browser zoom is a change of the device pixels to the CSS pixel, as a screen's scale is.
// Emulated pixel ratios snap edges in CSS pixels, unlike a real screen: each ratio gets a browser
// of its own whose screen has that scale.
for (const ratio of [0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 3]) {
  test(`sharp at ${ratio} device pixels to the CSS pixel`, async ({ playwright, launchOptions }) => {
    const browser = await playwright.chromium.launch({
      ...launchOptions,
      args: [...launchOptions.args, `--force-device-scale-factor=${ratio}`, '--window-size=1000,700'],
    });
    try {
      const page = await (await browser.newContext({ viewport: null })).newPage();
      await page.goto(pageUrl);
      expect(await page.evaluate(() => devicePixelRatio)).toBeCloseTo(ratio, 3);
      if (ratio >= 1.5) {
        const sharp = await page.locator('#Picture1 img')
          .evaluate((img) => img.currentSrc === img.srcset.split(' ')[0]);
        expect(sharp, 'the picture\'s 2x drawing').toBe(true);
      }

      const shot = PNG.sync.read(await page.screenshot({ scale: 'device' }));
      const rgb = (x, y) => {
        const at = (y * shot.width + x) * 4;
        return Array.from(shot.data.subarray(at, at + 3));
      };
      const background = rgb(1, 1);
      // Along each side of a flat border, from outside inwards: the background, then at once a
      // black pixel, never a blend of the two.
      const side = (id, points) => {
        for (const [x, y, dx, dy] of points) {
          let step = 0;
          while (step < 4 && rgb(x + step * dx, y + step * dy).join() === background.join()) {
            ++step;
          }
          expect(rgb(x + step * dx, y + step * dy), `${id} at ${x},${y}`).toEqual([0, 0, 0]);
        }
      };
      for (const control of layout.controls.filter((c) => c.kind === 'label')) {
        const flat = await byId(page, control.id).evaluate((node) => node.classList.contains('flat'));
        if (!flat) {
          continue;
        }
        const box = await byId(page, control.id).boundingBox();
        // The first device pixels outside the label.
        const [left, top] = [Math.floor(box.x * ratio) - 1, Math.floor(box.y * ratio) - 1];
        const [right, bottom] = [Math.ceil((box.x + box.width) * ratio),
          Math.ceil((box.y + box.height) * ratio)];
        const across = [];
        for (let x = left + 8; x < right - 8; x += 7) {
          across.push([x, top, 0, 1], [x, bottom, 0, -1]);
        }
        for (let y = top + 8; y < bottom - 8; y += 5) {
          across.push([left, y, 1, 0], [right, y, -1, 0]);
        }
        side(control.id, across);
      }
    } finally {
      await browser.close();
    }
  });
}
