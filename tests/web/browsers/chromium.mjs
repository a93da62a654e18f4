// Debian's chromium, as Playwright launches it for the page's tests, its benchmark and the
// pictures of it. Playwright never brings a browser of its own here (npm ci runs with
// PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1), and the browser reaches for no network of its own.
import { chromium } from '@playwright/test';
import { idSelector } from '../shared.mjs';

export const chromiumPath = '/usr/bin/chromium';

export const chromiumArgs = [
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
];

export function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
}

// A page's keyboard for the typing of tests/web/shared.mjs. It puts the focus in a box as a
// script does, or with `tap` as a finger does.
export function keyboardOf(page, { tap = false } = {}) {
  return {
    name: 'chromium',
    focus: async (id) => {
      const box = page.locator(idSelector(id));
      await (tap ? box.tap() : box.focus());
    },
    type: (character) => page.keyboard.type(character),
    press: (key) => page.keyboard.press(key),
    evaluate: (script, argument) => page.evaluate(script, argument),
  };
}
