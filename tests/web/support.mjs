// What the page's tests in Chromium share besides shared.mjs: a page fixture that fails a test on
// any console error, the page's keyboard, and axe-core.
import { test as base, expect } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { keyboardOf } from './browsers/chromium.mjs';
import { coreReadyScript, faint, idSelector, results, textsScript } from './shared.mjs';

export * from './shared.mjs';
export { expect, keyboardOf };

// An element by its id.
export function byId(page, id) {
  return page.locator(idSelector(id));
}

// The result boxes' texts, once the core has computed every edit made before it was ready.
export async function resultTexts(page) {
  await page.evaluate(coreReadyScript);
  return page.evaluate(textsScript, results);
}

// How far the page scrolls sideways, in CSS pixels.
export async function sideways(page) {
  return page.evaluate(() => {
    const { scrollWidth, clientWidth } = document.documentElement;
    return scrollWidth - clientWidth;
  });
}

// Every test's page fails its test on an error in the console or an uncaught exception.
export const test = base.extend({
  page: async ({ page }, use) => {
    const errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        errors.push(`${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
    await use(page);
    expect(errors, 'the console').toEqual([]);
  },
});

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's violations on the page, with its options, each as its rule and the selectors of the
// elements that break it.
export async function axeViolations(page, options = {}) {
  await page.evaluate(axeSource);
  const { violations } = await page.evaluate((given) => window.axe.run(document, given), options);
  return violations.map((violation) => ({
    id: violation.id,
    targets: violation.nodes.map((node) => node.target.join(' ')).sort(),
  }));
}

// What axe finds wherever the layout's own colours are shown: their contrast, at the controls
// whose colour falls short, by the selectors axe gives them.
export const faintContrast = {
  id: 'color-contrast',
  targets: faint.map(({ id }) => `#${id.replace(/[()]/g, '\\$&')}`).sort(),
};
