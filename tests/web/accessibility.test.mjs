// A screen reader hears the same names as on the desktop, and axe finds nothing wrong but the
// layout's own faint colours, which give way under a request for more contrast.
import {
  axeViolations, boxes, byId, cssRgb, expect, faint, faintContrast, inputs, keyboardOf, layout,
  pageUrl, test, typeOver,
} from './support.mjs';

test('axe finds no violation but the contrast of the layout\'s own colours', async ({ page }) => {
  await page.goto(pageUrl);
  expect(await axeViolations(page)).toEqual([faintContrast]);
});

for (const media of [{ contrast: 'more' }, { forcedColors: 'active' }]) {
  test(`axe finds nothing at all under ${JSON.stringify(media)}`, async ({ page }) => {
    await page.emulateMedia(media);
    await page.goto(pageUrl);
    expect(await axeViolations(page)).toEqual([]);
  });
}

test('more contrast gives the faint colours the generator\'s stronger ones, and no other', async ({ page }) => {
  const colours = () => page.evaluate((ids) => Object.fromEntries(
    ids.map((id) => [id, getComputedStyle(document.getElementById(id)).color])),
  layout.controls.map((control) => control.id));
  await page.goto(pageUrl);
  const usual = await colours();
  await page.emulateMedia({ contrast: 'more' });
  const stronger = await colours();
  const changed = Object.keys(usual).filter((id) => usual[id] !== stronger[id]).sort();
  expect(faint, 'the controls whose colour falls short').not.toEqual([]);
  expect(changed).toEqual(faint.map(({ id }) => id).sort());
  for (const control of faint) {
    expect(usual[control.id], control.id).toBe(cssRgb(control.textColour.rgb));
    expect(stronger[control.id], control.id).toBe(cssRgb(control.strongerTextColour.rgb));
  }
});

test('every box has its spoken name and panel, and result boxes say they are read-only', async ({ page }) => {
  await page.goto(pageUrl);
  expect(await page.locator('html').getAttribute('lang')).toBe('es');
  await expect(page.getByRole('heading', { level: 1 })).toHaveId('lblTit');
  for (const box of boxes) {
    const element = byId(page, box.id);
    await expect(element, box.id).toHaveRole('textbox');
    await expect(element, box.id).toHaveAccessibleName(box.spokenName);
    await expect(element, box.id).toHaveAccessibleDescription(box.description);
    if (box.kind === 'readOnlyTextBox') {
      await expect(element, box.id).not.toBeEditable();
    } else {
      await expect(element, box.id).toBeEditable();
    }
  }
  await expect(page.getByRole('img', { name: layout.pictureName })).toHaveId('Picture1');
});

test('the keyboard alone reaches, edits and copies every box', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.goto(pageUrl);
  // From the diameter to the slope, typing over each input.
  const keyboard = keyboardOf(page);
  for (const [i, text] of ['0.30', '90', '0.013', '2'].entries()) {
    await typeOver(keyboard, inputs[i].id, text);
    await page.keyboard.press('Tab');
  }
  expect(await page.evaluate(() => document.activeElement.id)).toBe('R(0)');
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('ControlOrMeta+C');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('1.5708');
  await expect(byId(page, 'R(13)')).toHaveValue('14.6333333333333');
  // A label, clicked, puts the focus into its box.
  await byId(page, 'Label2(17)').click();
  expect(await page.evaluate(() => document.activeElement.id)).toBe('R(12)');
});
