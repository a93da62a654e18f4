// The page computes what the desktop computes: the reference runs typed key by key and hostile
// texts pasted whole give the native core's texts in every box.
import {
  byId, expect, hostilePastes, inputs, nativeAfterPastes, nativeRuns, pageUrl, resultTexts, test,
} from './support.mjs';

async function typeOver(page, id, text) {
  const box = byId(page, id);
  await box.focus();
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.type(text);
  await expect(box).toHaveValue(text);
}

test('opens with the focus in the diameter and the results of the inputs in view', async ({ page }) => {
  await page.goto(pageUrl);
  await expect(page).toHaveTitle('CALCULO MANUAL');
  expect(await page.evaluate(() => document.activeElement.id)).toBe('D(0)');
  const [opening] = nativeAfterPastes('.', [{ box: 'D(0)', text: '0.20' }]);
  expect(await resultTexts(page)).toEqual(opening);
  expect(await byId(page, 'R(0)').inputValue()).toBe('2.0944');
});

for (const [locale, separator] of [['en-US', '.'], ['es-ES', ',']]) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    test('the reference runs typed key by key give the native texts', async ({ page }) => {
      await page.goto(pageUrl);
      for (const run of nativeRuns(separator)) {
        for (const [i, text] of run.typed.entries()) {
          if (text !== '') {
            await typeOver(page, inputs[i].id, text);
          }
        }
        expect(await resultTexts(page), `after ${run.typed.join(' / ')}`).toEqual(run.results);
      }
    });
  });
}

test('hostile texts pasted whole give the native texts', async ({ page }) => {
  await page.goto(pageUrl, { waitUntil: 'load' });
  const native = nativeAfterPastes('.', hostilePastes);
  for (const [i, { box, text }] of hostilePastes.entries()) {
    await byId(page, box).fill(text);
    expect(await resultTexts(page), `after ${box} = ${text.slice(0, 30)}`).toEqual(native[i]);
  }
});

test('result boxes take the focus and copy, and refuse every edit', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.goto(pageUrl);
  await page.evaluate(() => navigator.clipboard.writeText('999'));
  for (let index = 0; index <= 12; ++index) {
    const box = byId(page, `R(${index})`);
    const before = await box.inputValue();
    await box.focus();
    await expect(box).toBeFocused();
    await page.keyboard.type('12');
    for (const key of ['Backspace', 'Delete', 'ControlOrMeta+V', 'ControlOrMeta+X']) {
      await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.press(key);
    }
    await expect(box).toHaveValue(before);
  }
  const area = byId(page, 'R(1)');
  await area.focus();
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('ControlOrMeta+C');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('0.0061');
});

test('text typed into the utilisation stays until a run computes the flow', async ({ page }) => {
  await page.goto(pageUrl);
  const utilisation = byId(page, 'R(13)');
  const before = await resultTexts(page);
  await typeOver(page, 'R(13)', 'mine');
  expect((await resultTexts(page)).slice(0, 13)).toEqual(before.slice(0, 13));
  await typeOver(page, 'D(3)', '0');
  await expect(byId(page, 'R(10)')).toHaveValue('');
  await expect(utilisation).toHaveValue('mine');
  await typeOver(page, 'D(3)', '0.009');
  await expect(utilisation).toHaveValue('25');
});

test('a deleted and a retyped digit are two runs', async ({ page }) => {
  await page.goto(pageUrl);
  const angle = byId(page, 'D(1)');
  await angle.focus();
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await expect(byId(page, 'R(0)')).toHaveValue('0.2094');
  await page.keyboard.type('0');
  await expect(byId(page, 'R(0)')).toHaveValue('2.0944');
  await expect(angle).toHaveValue('120');
});
