// The page computes what the desktop computes: the reference runs typed key by key and hostile
// texts pasted whole give the native core's texts in every box.
import {
  byId, expect, hostilePastes, keyboardOf, nativeAfterPastes, nativeRuns, pageUrl, pressKeys,
  resultTexts, test, title, typeInto, typeReferenceRun,
} from './support.mjs';

test('opens with the focus in the diameter and the results of the inputs in view', async ({ page }) => {
  await page.goto(pageUrl);
  await expect(page).toHaveTitle(title);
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
        await typeReferenceRun(keyboardOf(page), run);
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
  const keyboard = keyboardOf(page);
  for (let index = 0; index <= 12; ++index) {
    const id = `R(${index})`;
    const before = await byId(page, id).inputValue();
    await keyboard.focus(id);
    await pressKeys(keyboard, id, ['1', '2', ...['Backspace', 'Delete', 'Control+v', 'Control+x']
      .flatMap((key) => ['Control+a', key])]);
    await expect(byId(page, id)).toHaveValue(before);
  }
  await keyboard.focus('R(1)');
  await pressKeys(keyboard, 'R(1)', ['Control+a', 'Control+c']);
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('0.0061');
});

test('text typed into the utilisation stays until a run computes the flow', async ({ page }) => {
  await page.goto(pageUrl);
  const keyboard = keyboardOf(page);
  const utilisation = byId(page, 'R(13)');
  const before = await resultTexts(page);
  await typeInto(keyboard, 'R(13)', 'mine');
  expect((await resultTexts(page)).slice(0, 13)).toEqual(before.slice(0, 13));
  await typeInto(keyboard, 'D(3)', '0');
  await expect(byId(page, 'R(10)')).toHaveValue('');
  await expect(utilisation).toHaveValue('mine');
  await typeInto(keyboard, 'D(3)', '0.009');
  await expect(utilisation).toHaveValue('25');
});

test('a deleted and a retyped digit are two runs', async ({ page }) => {
  await page.goto(pageUrl);
  const keyboard = keyboardOf(page);
  await keyboard.focus('D(1)');
  await pressKeys(keyboard, 'D(1)', ['End', 'Backspace']);
  await expect(byId(page, 'R(0)')).toHaveValue('0.2094');
  await pressKeys(keyboard, 'D(1)', ['0']);
  await expect(byId(page, 'R(0)')).toHaveValue('2.0944');
  await expect(byId(page, 'D(1)')).toHaveValue('120');
});
