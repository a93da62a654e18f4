// The browser's own Print files the hand check in a report: on A4 and on Letter, upright, with the
// browser's settings, one sheet with the form at its own size at the top, in the layout's colours,
// and nothing that only serves the screen; from a phone the same sheet as from a desktop.
// Chromium prints to PDF as its dialog does (backgrounds off unless the page asks), and poppler's
// pdftoppm draws the sheet at 96 dots to the inch, a CSS pixel each.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { byId, expect, layout, pageUrl, phone, test, typeInto, keyboardOf } from './support.mjs';

const { width: formWidth, height: formHeight } = layout.window.pixels;
const formBackground = layout.window.background.rgb;
const rgbOf = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));

// The page printed to PDF on paper of the format: its number of sheets, and the first sheet's
// pixels.
async function print(page, format) {
  const folder = mkdtempSync(join(tmpdir(), 'calculo-print-'));
  try {
    const pdf = join(folder, 'page.pdf');
    writeFileSync(pdf, await page.pdf({ format }));
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    execFileSync('pdftoppm', ['-r', '96', '-png', '-singlefile', pdf, join(folder, 'sheet')]);
    return {
      sheets: Number(/^Pages:\s+(\d+)/m.exec(info)[1]),
      sheet: PNG.sync.read(readFileSync(join(folder, 'sheet.png'))),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function colourAt(sheet, x, y) {
  const at = (y * sheet.width + x) * 4;
  return Array.from(sheet.data.subarray(at, at + 3));
}

// The rectangle of the sheet's pixels in the colour, as [left, top, right, bottom], the last
// ones included.
function extentOf(sheet, rgb) {
  let [left, top, right, bottom] = [Infinity, Infinity, -1, -1];
  for (let y = 0; y < sheet.height; ++y) {
    for (let x = 0; x < sheet.width; ++x) {
      if (colourAt(sheet, x, y).join() === rgb.join()) {
        [left, top] = [Math.min(left, x), Math.min(top, y)];
        [right, bottom] = [Math.max(right, x), Math.max(bottom, y)];
      }
    }
  }
  return [left, top, right, bottom];
}

// An edit, so that the results printed are the page's own, with the focus left in the box.
async function edit(page, { tap = false } = {}) {
  await page.goto(pageUrl);
  await page.evaluate(() => document.fonts.ready);
  await typeInto(keyboardOf(page, { tap }), 'D(0)', '0.30');
  await expect(byId(page, 'R(11)')).not.toHaveValue('');
}

for (const format of ['A4', 'Letter']) {
  test.describe(`printed on ${format}`, () => {
    test('one sheet, the form at its own size at the top, in the layout\'s colours', async ({ page }) => {
      await edit(page);
      const { sheets, sheet } = await print(page, format);
      expect(sheets).toBe(1);
      // The form's own colour, from its top left corner, as wide and as high as the form.
      const [left, top, right, bottom] = extentOf(sheet, rgbOf(formBackground));
      expect(top, 'the form at the top').toBe(0);
      expect([right - left + 1, bottom - top + 1], 'the form at its own size')
        .toEqual([formWidth, formHeight]);
      expect(left + formWidth / 2, 'the form across the middle').toBeCloseTo(sheet.width / 2, -1);
      // Each control of a colour of its own, in its place: the panels' headers and the boxes.
      for (const control of layout.controls) {
        const { pixels, background } = control;
        if (control.outside || background.rgb === formBackground) {
          continue;
        }
        // A corner inside the edge, where no text runs.
        const [x, y] = [left + pixels.left + pixels.width - 4, top + pixels.top + pixels.height - 4];
        expect(colourAt(sheet, x, y), control.id).toEqual(rgbOf(background.rgb));
      }
    });

    test('no caret or focus, and from a phone the same sheet', async ({ browser, page }) => {
      await edit(page);
      const typing = (await print(page, format)).sheet;
      await page.evaluate(() => document.activeElement.blur());
      const still = (await print(page, format)).sheet;
      expect(typing.data.equals(still.data), 'the sheet with the box being typed into').toBe(true);

      const context = await browser.newContext(phone);
      const onPhone = await context.newPage();
      await edit(onPhone, { tap: true });
      const fromPhone = await print(onPhone, format);
      expect(fromPhone.sheets).toBe(1);
      expect(fromPhone.sheet.data.equals(still.data), 'the sheet from a phone').toBe(true);
      await context.close();
    });
  });
}
