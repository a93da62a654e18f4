// The page shows the window as the layout table has it wherever it fits: every control in its
// place, the captions in their embedded faces, Tab in the table's order; on a phone the same
// controls stand in a column (phone.test.mjs).
import { byId, decodePng, expect, layout, pageUrl, test } from './support.mjs';

const { width: formWidth, height: formHeight } = layout.window.pixels;

// Each control's rectangle relative to the form's top-left corner, in CSS pixels.
async function rectangles(page) {
  return page.evaluate(({ formId, ids }) => {
    const form = document.getElementById(formId).getBoundingClientRect();
    return Object.fromEntries(ids.map((id) => {
      const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
      return [id, { left: left - form.left, top: top - form.top, width, height, form }];
    }));
  }, { formId: layout.window.name, ids: layout.controls.map((control) => control.id) });
}

// The desktop window's rule: twips to whole pixels, as layout.json gives them.
test('every control stands where the table puts it, in a form centred in the viewport', async ({ page }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await page.goto(pageUrl);
  const shown = await rectangles(page);
  const { form } = shown['lblTit'];
  expect(form.width).toBeCloseTo(formWidth, 2);
  expect(form.height).toBeCloseTo(formHeight, 2);
  expect(form.left + form.width / 2).toBeCloseTo(1024 / 2, 0);
  expect(form.top + form.height / 2).toBeCloseTo(700 / 2, 0);
  for (const control of layout.controls) {
    const rectangle = shown[control.id];
    for (const side of ['left', 'top', 'width', 'height']) {
      expect(rectangle[side], `${control.id} ${side}`).toBeCloseTo(control.pixels[side], 2);
    }
  }
});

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
      { nodeId: root.nodeId, selector: `[id="${control.id}"]` });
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

test.describe('on a phone', () => {
  test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

  test('the controls stand in a column as wide as the screen, and a tap opens a full keyboard', async ({ page }) => {
    await page.goto(pageUrl);
    const fit = await page.evaluate(() => ({
      scrollWidth: document.documentElement.scrollWidth,
      clientWidth: document.documentElement.clientWidth,
      form: document.querySelector('main').getBoundingClientRect().toJSON(),
    }));
    expect(fit.scrollWidth).toBeLessThanOrEqual(fit.clientWidth);
    expect(fit.form.left).toBe(0);
    expect(fit.form.top, 'at the top, above where a keyboard opens').toBe(0);
    expect(fit.form.width).toBe(360);
    // Not the form scaled down: each box under its caption, across the column.
    const shown = await rectangles(page);
    for (const box of layout.controls.filter((control) => control.caption &&
      control.pixels.top < formHeight)) {
      const [rectangle, caption] = [shown[box.id], shown[box.caption]];
      expect(rectangle.top, box.id).toBeGreaterThanOrEqual(caption.top + caption.height);
      expect(rectangle.width, box.id).toBeGreaterThan(300);
    }

    const slope = byId(page, 'D(4)');
    await slope.tap();
    await expect(slope).toBeFocused();
    // A text keyboard, not a numeric one: "." and "-" are on every phone's.
    expect(await slope.evaluate((node) => [node.type, node.inputMode])).toEqual(['text', '']);
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('-1.5');
    await expect(slope).toHaveValue('-1.5');
    await expect(byId(page, 'R(10)')).toHaveValue('');
  });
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

      const shot = await decodePng(await page.screenshot({ scale: 'device' }));
      const background = shot.rgb(1, 1);
      // Along each side of a flat border, from outside inwards: the background, then at once a
      // black pixel, never a blend of the two.
      const side = (id, points) => {
        for (const [x, y, dx, dy] of points) {
          let step = 0;
          while (step < 4 && shot.rgb(x + step * dx, y + step * dy).join() === background.join()) {
            ++step;
          }
          expect(shot.rgb(x + step * dx, y + step * dy), `${id} at ${x},${y}`).toEqual([0, 0, 0]);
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
