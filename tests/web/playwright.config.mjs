// The browser page's tests: Debian's chromium, driven by Playwright, against the page that
// script/web built. No browser is ever downloaded.
import { defineConfig } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { chromiumArgs, chromiumPath } from './browsers/chromium.mjs';

// This folder's engines/, as a pattern that matches nothing outside it.
const engineTests = new RegExp(`^${fileURLToPath(new URL('engines/', import.meta.url))
  .replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`);

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  // Node's own test runner runs those in Firefox and WebKit.
  testIgnore: engineTests,
  outputDir: '../../build/web-test-results',
  timeout: 60_000,
  workers: 2,
  forbidOnly: true,
  reporter: [['list']],
  use: {
    browserName: 'chromium',
    locale: 'en-US',
    launchOptions: { executablePath: chromiumPath, args: chromiumArgs },
  },
});
