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
    const fields = JSON.parse(manifest.data);
    expect(fields).toMatchObject({
      id: expect.stringMatching(/./),
      lang: await page.getAttribute('html', 'lang'),
      description: await page.getAttribute('meta[name="description"]', 'content'),
      theme_color: await page.getAttribute('meta[name="theme-color"]', 'content'),
      categories: expect.arrayContaining([expect.any(String)]),
    });
    expect(fields.orientation ?? 'any').toBe('any');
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

// The app's images as the site serves them, each read back through a canvas: its size, and for
// those on a ground, the ground where a launcher's mask or a home screen's corners may cut.
async function sitePicture(page, src) {
  return page.evaluate(async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    const radius = 0.4 * canvas.width;
    const centre = canvas.width / 2;
    const ground = data.slice(0, 4).join();
    let outsideSafeZone = 0; // pixels of the drawing beyond the middle circle of 80 %
    let drawing = 0;
    let clear = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const at = 4 * (y * canvas.width + x);
        clear += data[at + 3] < 255;
        if (data.slice(at, at + 4).join() !== ground) {
          ++drawing;
          outsideSafeZone += Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > radius;
        }
      }
    }
    return { sizes: `${canvas.width}x${canvas.height}`, drawing, outsideSafeZone, clear };
  }, src);
}

plain('its site lists icons and screenshots as they are drawn', async ({ page }) => {
  const site = await serveSite();
  try {
    await page.goto(site.url);
    const manifest = await (await page.request.get(new URL('manifest.webmanifest', site.url).href)).json();
    for (const image of [...manifest.icons, ...manifest.screenshots]) {
      expect((await sitePicture(page, image.src)).sizes, image.src).toBe(image.sizes);
    }
    const maskable = manifest.icons.filter((icon) => icon.purpose.split(' ').includes('maskable'));
    expect(maskable).not.toEqual([]);
    for (const icon of maskable) {
      const picture = await sitePicture(page, icon.src);
      expect(picture, icon.src).toMatchObject({ outsideSafeZone: 0, clear: 0 });
      expect(picture.drawing, icon.src).toBeGreaterThan(0);
    }
    const shapes = manifest.screenshots.map((shot) => {
      const [width, height] = shot.sizes.split('x').map(Number);
      return `${shot.form_factor}:${width > height ? 'wide' : 'narrow'}`;
    });
    expect(shapes.sort()).toEqual(['narrow:narrow', 'wide:wide']);
    // iOS takes its home screen's icon from the page, and fills what is clear with black.
    const touchIcon = await page.getAttribute('link[rel="apple-touch-icon"]', 'href');
    expect(await sitePicture(page, touchIcon)).toMatchObject({ sizes: '180x180', clear: 0 });
  } finally {
    site.stop();
  }
});
