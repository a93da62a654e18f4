// The page's glue to the calculator's core. Every edit of an input box runs one recalculation
// in the core, and the result boxes then show the sheet's texts.
//
// It runs inside the page's one script, after the core's WebAssembly module in base64
// (coreWasm), the core's default decimal separator (defaultSeparator), the separators of the
// languages ({separator: "tag tag ..."}, decimalSeparators), the core's loader and the sheet over
// it (CoreSheet).

// A box's element carries its box of the core's sheet, and whether editing it recalculates.
function boxOf(element) {
  const { array, index, input } = element.dataset;
  return { element, array: Number(array), index: Number(index), input: input !== undefined };
}

// Results are written with the decimal separator of the browser's language: from the table,
// which answers at once, or from Intl, whose first number format takes tens of milliseconds, for
// a language that the table lacks. The table holds every language and those of its tags that
// differ from the tag without their last subtag.
function decimalSeparator() {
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

// A new result shows from its first character, as a number longer than its box should: a box
// without the focus does so by itself, the focused one once its caret is at the start.
function show(element, text) {
  if (element.value === text) {
    return;  // an unchanged box keeps its caret and selection
  }
  element.value = text;
  if (document.activeElement === element) {
    element.setSelectionRange(0, 0);
  }
}

function connect(sheet) {
  const boxes = Array.from(document.querySelectorAll('input[data-array]'), boxOf);
  const results = boxes.filter((box) => !box.input);
  // The sheet holds every box's text, what the user typed into R(13) among them; show() leaves
  // the boxes that the run did not change.
  const recalculate = () => {
    sheet.recalculate();
    for (const box of results) {
      show(box.element, sheet.text(box));
    }
  };
  sheet.setSeparator(decimalSeparator());
  for (const box of boxes) {
    sheet.setText(box, box.element.value);
    box.element.addEventListener('input', () => {
      sheet.setText(box, box.element.value);
      if (box.input) {
        recalculate();
      }
    });
  }
  // The markup holds the results of the inputs in view, written with the default separator; this
  // run writes them with the browser's.
  recalculate();
}

// A phone's keyboard, as it opens, shrinks the viewport from below. The box being typed into
// stays in view above it, stuck to the top with its caption, and the results come into view below
// it, as many as the rest holds, the last ones whole: the results of what is being typed.
// Chromium, left to itself, shrinks only the visual viewport, under which the box, stuck to the
// top of the layout viewport, would go out of view; it is asked to shrink the layout viewport.
// WebKit reports the request as an error: it is made only where the virtual keyboard API says
// Chromium.
function keepFocusedBoxInView() {
  const viewport = document.querySelector('meta[name="viewport"]');
  if (viewport && 'virtualKeyboard' in navigator) {
    viewport.content += ', interactive-widget=resizes-content';
  }
  const shown = document.querySelectorAll('input[data-array]:not(.outside)');
  const lastResult = shown[shown.length - 1];
  let [width, height] = [innerWidth, innerHeight];
  window.addEventListener('resize', () => {
    const shrunk = innerWidth === width && innerHeight < height;
    [width, height] = [innerWidth, innerHeight];
    const focused = document.activeElement;
    if (focused instanceof HTMLInputElement) {
      if (shrunk && !focused.readOnly) {
        lastResult.scrollIntoView({ block: 'nearest' });
      }
      focused.scrollIntoView({ block: 'nearest' });
    }
  });
}

function registerServiceWorker() {
  const worker = document.documentElement.dataset.serviceWorker;
  if (worker && 'serviceWorker' in navigator) {
    // Without it the page still works; it is only not kept for use offline.
    navigator.serviceWorker.register(worker).catch(() => {});
  }
}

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

// The core compiles synchronously, so the results are in place before the page is first drawn.
connect(new CoreSheet(decodeBase64(coreWasm)));
keepFocusedBoxInView();
registerServiceWorker();
