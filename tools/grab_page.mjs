// Draws the README's two pictures of the browser page in Debian's chromium, under a Spanish
// locale so that results show the decimal comma, each after a real edit: the angle 147.5 typed
// into D(1), key by key, so that the results are the page's own, not the markup's.
//   node tools/grab_page.mjs PAGE FOLDER   (writes FOLDER/web-desktop.png and FOLDER/web-phone.png)
// script/screenshot --web builds the page and runs this.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const [pageFile, folder] = process.argv.slice(2);
if (!pageFile || !folder) {
  console.error('usage: node tools/grab_page.mjs PAGE FOLDER');
  process.exit(2);
}

const pictures = [
  { file: 'web-desktop.png', viewport: { width: 800, height: 560 }, deviceScaleFactor: 1 },
  {
    file: 'web-phone.png',
    viewport: { width: 360, height: 740 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  },
];
const angle = '147.5';

const browser = await launchChromium();
try {
  for (const { file, ...device } of pictures) {
    const context = await browser.newContext({ ...device, locale: 'es-ES' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pathToFileURL(pageFile).href);
    await page.evaluate(() => document.fonts.ready);
    const box = page.locator('[id="D(1)"]');
    const result = page.locator('[id="R(0)"]');
    const before = await result.inputValue();
    if (device.hasTouch) {
      await box.tap();
    } else {
      await box.click();
    }
    await box.selectText();
    await page.keyboard.type(angle);
    const after = await result.inputValue();
    if (errors.length > 0) {
      throw new Error(`${file}: the page's script failed: ${errors.join('; ')}`);
    }
    if ((await box.inputValue()) !== angle || after === before || !after.includes(',')) {
      throw new Error(`${file}: after typing ${angle}, R(0) went from '${before}' to '${after}'`);
    }
    const path = join(folder, file);
    await page.screenshot({ path });
    console.log(`wrote ${path}`);
    await context.close();
  }
} catch (error) {
  console.error(`grab_page: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
