// Debian's WebKitGTK (the engine of Safari), driven by selenium-webdriver through its
// WebKitWebDriver, with the MiniBrowser that comes with the engine. MiniBrowser has no headless
// mode: each launch starts an Xvfb of its own and stops it with the browser.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';
import { Builder } from 'selenium-webdriver';

export const miniBrowserPath = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const webDriverPath = '/usr/bin/WebKitWebDriver';

const screen = { width: 1280, height: 1024 };

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    }).on('error', reject);
  });
}

function startXvfb() {
  const size = `${screen.width}x${screen.height}x24`;
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', size, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let errors = '';
  xvfb.stderr.on('data', (data) => { errors += data; });
  return new Promise((resolve, reject) => {
    xvfb.stdio[3].once('data', (data) => resolve({ xvfb, display: `:${String(data).trim()}` }));
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${errors}`)));
  });
}

async function startDriver(display, locale) {
  const port = await freePort();
  // WebKit takes the page's language from the driver's locale; LANGUAGE alone does not do.
  const lang = locale === 'en-US' ? 'C.UTF-8' : `${locale.replace('-', '_')}.UTF-8`;
  const driver = spawn(webDriverPath, [`--port=${port}`], {
    env: {
      ...process.env,
      DISPLAY: display,
      LANG: lang,
      LC_ALL: lang,
      // Xvfb has no GPU, yet WebKit composites the page with OpenGL, through Mesa's software
      // renderer. On a user's first start, while Mesa fills its empty shader cache, that holds
      // back the page's first frame, in which WebKit gives the autofocus box the focus. A browser
      // on a screen without a GPU has no use for GL compositing.
      WEBKIT_DISABLE_COMPOSITING_MODE: '1',
    },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const url = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      if ((await fetch(`${url}/status`)).ok) {
        return { driver, url };
      }
    } catch {
      // not listening yet
    }
    if (driver.exitCode !== null) {
      break;
    }
    await sleep(100);
  }
  driver.kill();
  throw new Error(`${webDriverPath} did not start`);
}

function stop(child) {
  if (child.exitCode === null && child.signalCode === null) {
    const ended = new Promise((resolve) => child.once('exit', resolve));
    child.kill();
    return ended;
  }
  return Promise.resolve();
}

// A MiniBrowser session with a viewport of width x height, its window centred on the screen:
// with no window manager the keyboard goes to the window under the pointer, which Xvfb puts in
// the screen's centre. Returns { session, setViewport, close }.
export async function launchWebKit({ locale = 'en-US', width = 800, height = 600 } = {}) {
  const { xvfb, display } = await startXvfb();
  let driver;
  try {
    const started = await startDriver(display, locale);
    driver = started.driver;
    const session = await new Builder().usingServer(started.url)
      .withCapabilities({
        browserName: 'MiniBrowser',
        // Full screen, MiniBrowser shows no toolbar, which would keep its window at least 447
        // pixels wide, and its window is the page's viewport.
        'webkitgtk:browserOptions': {
          binary: miniBrowserPath, args: ['--automation', '--full-screen'],
        },
      }).build();
    const setViewport = async (viewportWidth, viewportHeight) => {
      await session.manage().window().setRect({
        x: Math.round((screen.width - viewportWidth) / 2),
        y: Math.round((screen.height - viewportHeight) / 2),
        width: viewportWidth,
        height: viewportHeight,
      });
    };
    await setViewport(width, height);
    const close = async () => {
      try {
        await session.quit();
      } finally {
        await stop(driver);
        await stop(xvfb);
      }
    };
    return { session, setViewport, close };
  } catch (error) {
    if (driver) {
      await stop(driver);
    }
    await stop(xvfb);
    throw error;
  }
}
