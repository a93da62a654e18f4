// What the page's tests share in every engine, with no browser driver: where the page is, the
// layout table it was made from, the texts the native core gives, and the hostile texts.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = resolve(root, 'build/web');
// The web build names its page in page-file.
export const pageFile = resolve(build, readFileSync(resolve(build, 'page-file'), 'utf8').trim());
export const pageUrl = pathToFileURL(pageFile).href;
export const siteFolder = resolve(build, 'site');
export const layout = JSON.parse(readFileSync(resolve(build, 'layout.json'), 'utf8'));
const expectedResults = resolve(build, 'tests/support/expected_results');

export const boxes = layout.controls.filter((control) => control.spokenName !== undefined);
export const inputs = boxes.filter((box) => box.id.startsWith('D('));
export const results = Array.from({ length: 14 }, (_, index) => `R(${index})`);

// The native core's texts: for the reference runs typed key by key, or after each pasted text.
export function nativeRuns(separator) {
  return execFileSync(expectedResults, [separator], { encoding: 'utf8' })
    .trim().split('\n').map((line) => {
      const fields = line.split('|');
      return { typed: fields.slice(0, 4), results: fields.slice(4, 18) };
    });
}

export function nativeAfterPastes(separator, pastes) {
  const input = pastes.map(({ box, text }) => `${box}|${text}\n`).join('');
  return execFileSync(expectedResults, [separator, '--pasted'],
    { input, encoding: 'utf8', maxBuffer: 1 << 26 })
    .trim().split('\n').map((line) => line.split('|').slice(0, 14));
}

// Texts that no one should type, each pasted over a whole box: one change and one run each.
export const hostilePastes = [
  { box: 'D(0)', text: '1E400' },
  { box: 'D(0)', text: '0.20' },
  { box: 'D(4)', text: '-1' },
  { box: 'D(1)', text: '400' },
  { box: 'D(1)', text: '<script>alert(1)</script>' },
  { box: 'D(1)', text: '1 2 0' },
  { box: 'D(3)', text: '1e-320' },
  { box: 'D(3)', text: '\u202E0.009' },
  { box: 'D(3)', text: '0,009' },
  { box: 'D(3)', text: '0.009' },
  { box: 'D(0)', text: '\uFF10.\uFF12' },
  { box: 'D(0)', text: '😀0.3' },
  { box: 'D(0)', text: '-0.20' },
  { box: 'D(0)', text: 'NaN' },
  { box: 'D(0)', text: '1E200' },
  { box: 'D(0)', text: `0.${'0'.repeat(100000)}2E100000` },
  { box: 'D(4)', text: '9'.repeat(1000000) },
  { box: 'D(4)', text: `1.${'5'.repeat(1000000)}` },
  { box: 'D(0)', text: '1e12' },
  { box: 'D(1)', text: '1e-10' },
  { box: 'D(1)', text: '120' },
  { box: 'D(0)', text: '0.20' },
];
