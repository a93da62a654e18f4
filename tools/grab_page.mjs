// Draws the README's pictures of the browser page in Debian's chromium, under a Spanish locale so
// that results show the decimal comma, each after a real edit: the angle 147.5 typed into D(1),
// key by key, so that the results are the page's own, not the markup's. On the phone, the second
// picture shows it with its keyboard open: the viewport shortened as the keyboard shortens it,
// the box being typed into at the top and the results below it. The last is the sheet that the
// browser's Print gives on A4, as poppler's pdftoppm draws it at 96 dots to the inch.
//   node tools/grab_page.mjs PAGE FOLDER
//     (writes FOLDER/web-desktop.png, FOLDER/web-phone.png, FOLDER/web-phone-keyboard.png and
//     FOLDER/web-print.png)
// script/screenshot --web builds the page and runs this.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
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
const printPictureFile = 'web-print.png';

// The phone with D(1) focused, its viewport shortened as an open keyboard shortens it, and the
// angle typed again.
async function keyboardPicture(page) {
  await page.setViewportSize(phoneAboveKeyboard);
  await typeInto(keyboardOf(page), 'D(1)', angle);
  if (!(await page.evaluate(() => document.activeElement.id === 'D(1)'))) {
    throw new Error('the keyboard took the focus away from D(1)');
  }
  const path = join(folder, keyboardPictureFile);
  await page.screenshot({ path });
  console.log(`wrote ${path}`);
}

// The page as the desktop prints it on A4: the sheet, drawn on grey so that its edges show.
async function printPicture(browser, page) {
  const scratch = mkdtempSync(join(tmpdir(), 'grab-page-'));
  try {
    const pdf = join(scratch, 'page.pdf');
    writeFileSync(pdf, await page.pdf({ format: 'A4' }));
    execFileSync('pdftoppm', ['-r', '96', '-png', '-singlefile', pdf, join(scratch, 'sheet')]);
    const sheet = readFileSync(join(scratch, 'sheet.png'));
    const [width, height] = [sheet.readUInt32BE(16), sheet.readUInt32BE(20)];
    const frame = await browser.newPage({
      viewport: { width: width + 32, height: height + 32 }, deviceScaleFactor: 1,
    });
    await frame.setContent('<body style="margin:0;padding:16px;background:#555">' +
      `<img src="data:image/png;base64,${sheet.toString('base64')}" style="display:block">`);
    await frame.evaluate(() => document.images[0].decode());
    const path = join(folder, printPictureFile);
    await frame.screenshot({ path });
    console.log(`wrote ${path}`);
    await frame.close();
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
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
      await keyboardPicture(page);
    } else {
      await printPicture(browser, page);
    }
    await context.close();
  }
} catch (error) {
  console.error(`grab_page: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
