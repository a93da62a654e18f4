// The focus shows on every stop the keyboard reaches: where the form fits, each box as the window
// draws it and the picture with a ring; in the phone's column, each box with a ring of at least
// 2 CSS pixels at 3:1 against the pixels it replaces and against what lies beyond it (WCAG 2.4.13).
// The box that the window keeps out of view stays out of view.
import { PNG } from 'pngjs';
import {
  byId, expect, layout, outside, pageUrl, phone, rectanglesScript, test,
} from './support.mjs';

const outsideIds = outside.map(({ id }) => id);
const pictureId = layout.controls.find((control) => control.kind === 'picture').id;

// WCAG's contrast between two colours, [r, g, b].
function contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, bl] = rgb.map((value) => {
      const c = value / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

// The viewport's pixels, [r, g, b] at x, y in CSS pixels (one device pixel each).
async function pixels(page) {
  const png = PNG.sync.read(await page.screenshot());
  return (x, y) => {
    const at = (y * png.width + x) * 4;
    return Array.from(png.data.subarray(at, at + 3));
  };
}

// What focusing the element changed around it: from the middle of each side outwards, the
// colours of the pixels that changed, each with the colour it replaced, and the first pixel
// beyond them.
async function ringAround(page, id) {
  const [rect] = Object.values(await page.evaluate((target) => {
    const { left, top, right, bottom } = document.getElementById(target).getBoundingClientRect();
    return [{ left, top, right, bottom }];
  }, id));
  const focused = await pixels(page);
  await page.evaluate(() => document.activeElement.blur());
  const unfocused = await pixels(page);
  // The element's first and last pixels, as it is painted: its edges snapped to whole pixels.
  const [left, top, right, bottom] = [rect.left, rect.top, rect.right - 1, rect.bottom - 1]
    .map(Math.round);
  const [middleX, middleY] = [Math.round((left + right) / 2), Math.round((top + bottom) / 2)];
  const sides = {
    left: (d) => [left - d, middleY],
    right: (d) => [right + d, middleY],
    top: (d) => [middleX, top - d],
    bottom: (d) => [middleX, bottom + d],
  };
  return Object.fromEntries(Object.entries(sides).map(([side, at]) => {
    const changed = [];
    let d = 1;
    for (; d <= 8; ++d) {
      const [now, was] = [focused(...at(d)), unfocused(...at(d))];
      if (now.join() === was.join()) {
        break;
      }
      changed.push({ now, was });
    }
    return [side, { changed, beyond: focused(...at(d)) }];
  }));
}

// Focuses each tab stop in turn, as the keyboard does, and hands it to `check` with the focus on
// it; `check` may take the focus away.
async function eachStop(page, check) {
  await page.evaluate(() => document.activeElement?.blur());
  await byId(page, layout.tabStops[0]).focus();
  for (const [i, id] of layout.tabStops.entries()) {
    if (i > 0) {
      await page.keyboard.press('Tab');
    }
    expect(await page.evaluate(() => document.activeElement?.id)).toBe(id);
    await check(id);
  }
}

test.describe('where the form fits', () => {
  test.use({ viewport: { width: 800, height: 600 } });

  test('each box shows the focus as the window does, within itself, and the picture a ring from the keyboard', async ({ page }) => {
    await page.goto(pageUrl);
    await eachStop(page, async (id) => {
      const ring = await ringAround(page, id);
      for (const [side, { changed }] of Object.entries(ring)) {
        if (id === pictureId) {
          expect(changed.length, `the picture's ring, ${side}`).toBeGreaterThanOrEqual(2);
          for (const { now, was } of changed) {
            expect(contrast(now, was), `the picture's ring, ${side}`).toBeGreaterThanOrEqual(3);
          }
        } else {
          expect(changed, `around ${id}, ${side}`).toEqual([]);
        }
      }
    });
  });

  test('the picture clicked takes the focus and shows no ring', async ({ page }) => {
    await page.goto(pageUrl);
    await byId(page, pictureId).click();
    await expect(byId(page, pictureId)).toBeFocused();
    for (const [side, { changed }] of Object.entries(await ringAround(page, pictureId))) {
      expect(changed, side).toEqual([]);
    }
  });
});

test.describe('in the phone\'s column', () => {
  // One device pixel to the CSS pixel, so that the screenshot's pixels are the page's.
  test.use({ viewport: phone.viewport });

  test('every stop shows a ring of 2 px at 3:1 on what it replaces and on what lies beyond, but the box kept out of view', async ({ page }) => {
    await page.goto(pageUrl);
    await eachStop(page, async (id) => {
      if (outsideIds.includes(id)) {
        const [shown] = Object.values(await page.evaluate(rectanglesScript, [id]));
        expect(shown.height, `${id} out of view`).toBe(0);
        return;
      }
      for (const [side, { changed, beyond }] of Object.entries(await ringAround(page, id))) {
        const where = `${id}'s ring, ${side}`;
        expect(changed.length, where).toBeGreaterThanOrEqual(2);
        for (const { now, was } of changed) {
          expect(contrast(now, was), `${where}, on what it replaces`).toBeGreaterThanOrEqual(3);
        }
        expect(contrast(changed.at(-1).now, beyond), `${where}, on what lies beyond`)
          .toBeGreaterThanOrEqual(3);
      }
    });
  });
});
