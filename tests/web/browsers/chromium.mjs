// Debian's chromium, as Playwright launches it for the page's tests, its benchmark and the
// pictures of it.
// Playwright never brings a browser of its own here (npm ci runs with
// PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1), and the browser reaches for no network of its own.
import { chromium } from '@playwright/test';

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
