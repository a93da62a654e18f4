// What the page does in its head, before the parser reaches the form, so that its first frame
// shows the form as it stays: the decimal separator of the browser's language, in which each
// result box shows its opening text as the parser makes it, and the embedded faces, in which the
// captions are drawn from the first frame.
//
// It runs after the separators of the languages ({separator: "tag tag ..."}, decimalSeparators),
// the core's default separator, in which the generator wrote the opening results
// (defaultSeparator), and the embedded faces, each a data block <script type="font/woff2"
// data-family data-weight data-style> of its WOFF2 data in base64. page.js, at the end of the
// page, uses its decimalSeparator and decodeBase64.

function decodeBase64(text) {
  if (Uint8Array.fromBase64) {
    return Uint8Array.fromBase64(text);
  }
  const bytes = atob(text);
  const decoded = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; ++i) {
    decoded[i] = bytes.charCodeAt(i);
  }
  return decoded;
}

// From the table, which answers at once, or from Intl, whose first number format takes tens of
// milliseconds, for a language that the table lacks. The table holds every language and those of
// its tags that differ from the tag without their last subtag.
function languageSeparator() {
  const table = Object.entries(decimalSeparators);
  for (let tag = navigator.language; tag; tag = tag.slice(0, Math.max(0, tag.lastIndexOf('-')))) {
    const found = table.find(([, tags]) => ` ${tags} `.includes(` ${tag} `));
    if (found) {
      return found[0];
    }
  }
  const parts = new Intl.NumberFormat().formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : defaultSeparator;
}

const decimalSeparator = languageSeparator();

// The opening results differ from the core's in another separator by that character alone. The
// observer hears of each box the parser makes at the end of the parser's task, before the browser
// can draw a frame, and gives a result box the separator there.
if (decimalSeparator !== defaultSeparator) {
  const observer = new MutationObserver((records) => {
    for (const { addedNodes } of records) {
      for (const node of addedNodes) {
        if (node instanceof HTMLInputElement && 'array' in node.dataset &&
            !('input' in node.dataset)) {
          node.defaultValue = node.defaultValue.replace(defaultSeparator, decimalSeparator);
        }
      }
    }
  });
  observer.observe(document, { childList: true, subtree: true });
  document.addEventListener('DOMContentLoaded', () => observer.disconnect(), { once: true });
}

// A face made from its data is ready at once in Chromium and Firefox, which draw the first frame
// in it; a face loaded from a URL, as @font-face loads it, arrives a task or more later, and the
// page would be laid out and drawn twice.
for (const block of document.querySelectorAll('script[type="font/woff2"]')) {
  const { family, weight, style } = block.dataset;
  document.fonts.add(new FontFace(family, decodeBase64(block.textContent),
                                  { weight, style, display: 'block' }));
}
