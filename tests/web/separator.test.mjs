// Results are written with the decimal separator of the browser's language: from the table that
// the generator writes from ICU, without asking Intl, whose first number format is slow; and from
// Intl for a language that the table lacks. Either way the separator is the one Intl gives.
import { byId, expect, pageUrl, test } from './support.mjs';

// Counts the number formats that the page makes, before its script runs.
function countNumberFormats() {
  const { NumberFormat } = Intl;
  window.numberFormats = 0;
  Intl.NumberFormat = new Proxy(NumberFormat, {
    construct(target, args) {
      window.numberFormats += 1;
      return Reflect.construct(target, args);
    },
    apply(target, that, args) {
      window.numberFormats += 1;
      return Reflect.apply(target, that, args);
    },
  });
}

// The languages of the other tests, and some whose region changes the separator.
const inTable = ['en-US', 'es-ES', 'es-MX', 'de-DE', 'de-CH', 'fr-FR', 'pt-BR', 'en-ZA', 'ar-EG'];
// Languages that ICU has no locale data for.
const notInTable = ['nds-DE', 'tlh'];

for (const locale of [...inTable, ...notInTable]) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    test(`the separator is Intl's, ${inTable.includes(locale) ? 'from the table' : 'from Intl'}`, async ({ page }) => {
      await page.addInitScript(countNumberFormats);
      await page.goto(pageUrl);
      const { made, separator } = await page.evaluate(() => {
        const made = window.numberFormats;
        const parts = new Intl.NumberFormat().formatToParts(1.5);
        return { made, separator: parts.find((part) => part.type === 'decimal').value };
      });
      expect(made, 'number formats made by the page').toBe(inTable.includes(locale) ? 0 : 1);
      // The angle of the opening inputs, 120 degrees, in radians.
      await expect(byId(page, 'R(0)')).toHaveValue(`2${separator}0944`);
    });
  });
}
