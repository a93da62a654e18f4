// The page is private and needs no network: opened from disk it requests nothing beyond itself,
// keeps nothing, and its policy forbids every connection; served from its site it installs and
// then works offline through its service worker.
import { test as plain } from '@playwright/test';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { byId, expect, pageFile, pageUrl, siteFolder, test, title } from './support.mjs';

test('opened from disk it works with every network request refused', async ({ page, context }) => {
  await context.setOffline(true);
  await context.route('**/*', (route) => (route.request().url() === pageUrl ? route.continue() : route.abort()));
  const requested = [];
  page.on('request', (request) => requested.push(request.url()));
  await page.goto(pageUrl);
  await byId(page, 'D(1)').fill('147.5');
  await expect(byId(page, 'R(0)')).toHaveValue('2.5744');
  expect(requested).toEqual([pageUrl]);
});

test('it keeps no cookie and no storage', async ({ page, context }) => {
  await page.goto(pageUrl);
  await byId(page, 'D(0)').fill('0.30');
  await byId(page, 'R(13)').fill('mine');
  expect(await context.cookies()).toEqual([]);
  expect(await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
  }))).toEqual({ cookie: '', local: 0, session: 0, databases: 0 });
});

plain('its policy forbids every connection and any script but its own', async ({ page }) => {
  const html = readFileSync(pageFile, 'utf8');
  const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html)[1];
  expect(policy).toContain("default-src 'none'");
  expect(policy).not.toMatch(/'unsafe-inline'|'unsafe-eval'|connect-src|\*/);

  await page.goto(pageUrl);
  const blocked = await page.evaluate(async () => {
    const violations = [];
    // Each refusal is reported by an event queued after it: wait for both reports, or for a
    // deadline, past which the comparison below shows what came.
    const reported = new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (event) => {
        violations.push(event.effectiveDirective);
        if (violations.length === 2) {
          resolve();
        }
      });
      setTimeout(resolve, 10_000);
    });
    const fetched = await fetch('https://elsewhere.invalid/').then(() => 'fetched', () => 'refused');
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.body.append(script);
    await reported;
    return { fetched, injected: window.injected === true, violations };
  });
  expect(blocked).toEqual({
    fetched: 'refused', injected: false, violations: ['connect-src', 'script-src-elem'],
  });
});

// Serves the site on a free port of 127.0.0.1 until the test ends.
async function serveSite() {
  const server = spawn(process.execPath, [join('tools', 'serve_site.mjs'), siteFolder, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const found = /serving (\S+)/.exec(String(data));
      if (found) {
        resolve(found[1]);
      }
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  return { url, stop: () => server.kill() };
}

// In a profile of its own: a browser offers no installing in an incognito window.
plain('served from its site it installs, and reloads offline', async ({ playwright, launchOptions }, testInfo) => {
  const context = await playwright.chromium.launchPersistentContext(testInfo.outputPath('profile'), launchOptions);
  const page = context.pages()[0] ?? await context.newPage();
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  const site = await serveSite();
  try {
    await page.goto(site.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => {
          navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        });
      }
    });
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    expect(installabilityErrors).toEqual([]);
    const manifest = await session.send('Page.getAppManifest');
    expect(manifest.errors).toEqual([]);
    expect(JSON.parse(manifest.data).icons.map((icon) => icon.sizes)).toEqual(['192x192', '512x512']);
  } finally {
    site.stop();
  }
  await context.setOffline(true);
  await page.reload();
  await expect(page).toHaveTitle(title);
  await byId(page, 'D(1)').fill('90');
  await expect(byId(page, 'R(0)')).toHaveValue('1.5708');
  expect(errors).toEqual([]);
  await context.close();
});
