// Draws the README's pictures of the browser page in Debian's chromium, under a Spanish locale so
// that results show the decimal comma, each after a real edit: the angle 147.5 typed into D(1),
// key by key, so that the results are the page's own, not the markup's. The third shows a phone
// with its keyboard open, twice side by side: the viewport shortened as the keyboard shortens it,
// with the box being typed into in view, then with the results scrolled up to below that box.
//   node tools/grab_page.mjs PAGE FOLDER
//     (writes FOLDER/web-desktop.png, FOLDER/web-phone.png and FOLDER/web-phone-keyboard.png)
// script/screenshot --web builds the page and runs this.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { keyboardOf, launchChromium } from '../tests/web/browsers/chromium.mjs';
import { idSelector, phone, phoneAboveKeyboard, typeInto } from '../tests/web/shared.mjs';

const [pageFile, folder] = process.argv.slice(2);
if (!pageFile || !folder) {
  console.error('usage: node tools/grab_page.mjs PAGE FOLDER');
  process.exit(2);
}

const pictures = [
  { file: 'web-desktop.png', viewport: { width: 800, height: 560 }, deviceScaleFactor: 1 },
  // The tests' phone, drawn at 2 device pixels to the CSS pixel to keep the picture small.
  { file: 'web-phone.png', ...phone, deviceScaleFactor: 2 },
];
const angle = '147.5';
const keyboardPictureFile = 'web-phone-keyboard.png';

// The phone with D(1) focused, its viewport shortened as an open keyboard shortens it, and then
// scrolled by a finger until the first result stands below the box, which stays at the top.
async function keyboardPicture(browser, page) {
  const viewport = phoneAboveKeyboard;
  await page.setViewportSize(viewport);
  const shots = [await page.screenshot()];
  const top = await page.locator(idSelector('R(0)'))
    .evaluate((box) => box.getBoundingClientRect().top);
  const caption = await page.locator(idSelector('Label2(7)'))
    .evaluate((label) => label.getBoundingClientRect().height);
  await page.mouse.wheel(0, top - caption - 80);
  await page.waitForFunction(() => document.getElementById('R(0)').getBoundingClientRect().top < 200);
  if (!(await page.evaluate(() => document.activeElement.id === 'D(1)'))) {
    throw new Error('scrolling took the focus away from D(1)');
  }
  shots.push(await page.screenshot());
  // The two side by side, drawn by the browser itself.
  const sheet = await browser.newPage({
    viewport: { width: 2 * viewport.width + 48, height: viewport.height + 32 },
    deviceScaleFactor: await page.evaluate(() => devicePixelRatio),
  });
  const images = shots.map((png) => `<img src="data:image/png;base64,${png.toString('base64')}" ` +
    `width="${viewport.width}" height="${viewport.height}">`);
  await sheet.setContent('<body style="margin:0;padding:16px;display:flex;gap:16px;' +
    `background:#555">${images.join('')}</body>`);
  await sheet.evaluate(() => Promise.all(Array.from(document.images, (img) => img.decode())));
  const path = join(folder, keyboardPictureFile);
  await sheet.screenshot({ path });
  console.log(`wrote ${path}`);
  await sheet.close();
}

const browser = await launchChromium();
try {
  for (const { file, ...device } of pictures) {
    const context = await browser.newContext({ ...device, locale: 'es-ES' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pathToFileURL(pageFile).href);
    await page.evaluate(() => document.fonts.ready);
    const result = page.locator(idSelector('R(0)'));
    const before = await result.inputValue();
    await typeInto(keyboardOf(page, { tap: device.hasTouch }), 'D(1)', angle);
    const after = await result.inputValue();
    if (errors.length > 0) {
      throw new Error(`${file}: the page's script failed: ${errors.join('; ')}`);
    }
    if (after === before || !after.includes(',')) {
      throw new Error(`${file}: after typing ${angle}, R(0) went from '${before}' to '${after}'`);
    }
    const path = join(folder, file);
    await page.screenshot({ path });
    console.log(`wrote ${path}`);
    if (device.isMobile) {
      await keyboardPicture(browser, page);
    }
    await context.close();
  }
} catch (error) {
  console.error(`grab_page: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
