// The browser page's tests: Debian's chromium, driven by Playwright, against the page that
// script/web built. No browser is ever downloaded.
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: '.',
  testMatch: '*.spec.mjs',
  outputDir: '../../build/web-test-results',
  timeout: 60_000,
  workers: 2,
  forbidOnly: true,
  reporter: [['list']],
  use: {
    browserName: 'chromium',
    locale: 'en-US',
    launchOptions: {
      executablePath: process.env.CALCULO_CHROMIUM ?? '/usr/bin/chromium',
      // Chromium's own background connections would be refused on a machine without a network.
      args: [
        '--disable-background-networking',
        '--disable-component-update',
        '--no-first-run',
        '--disable-sync',
      ],
    },
  },
});
