// The page's glue to the calculator's core. Every edit of an input box runs one recalculation
// in the core, and the result boxes then show the sheet's texts.
//
// It runs inside the page's one script, after the core's loader (CalculoCore) and the core's
// WebAssembly module in base64 (coreWasm).

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The core's sheet of box texts. A box is its array (0 for D, 1 for R) and its index; texts
// cross into the core's memory as UTF-8.
class CoreSheet {
  constructor(core) {
    this.core = core;
  }

  // Copies a text into the core's buffer; returns its length in bytes.
  put(text) {
    const bytes = encoder.encode(text);
    const at = this.core._calculo_text_buffer(bytes.length);
    this.core.HEAPU8.set(bytes, at);
    return bytes.length;
  }

  setText(box, text) {
    this.core._calculo_set_text(box.array, box.index, this.put(text));
  }

  setSeparator(separator) {
    this.core._calculo_set_separator(this.put(separator));
  }

  text(box) {
    const at = this.core._calculo_text(box.array, box.index);
    const length = this.core._calculo_text_length(box.array, box.index);
    return decoder.decode(this.core.HEAPU8.subarray(at, at + length));
  }

  // Recalculates; returns the result boxes written, R(i) as bit i.
  recalculate() {
    return this.core._calculo_recalculate();
  }
}

// A box's element id names it, as in "D(0)" or "R(13)".
function boxOf(element) {
  const [, array, index] = /^([DR])\((\d+)\)$/.exec(element.id);
  return { element, array: 'DR'.indexOf(array), index: Number(index) };
}

// Results are written with the decimal separator of the browser's language.
function decimalSeparator() {
  const parts = new Intl.NumberFormat().formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '.';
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
  const boxes = Array.from(document.querySelectorAll('#frmDatos > input'), boxOf);
  const results = boxes.filter((box) => box.array === 1);
  const recalculate = () => {
    const written = sheet.recalculate();
    for (const box of results) {
      if (written & (1 << box.index)) {
        show(box.element, sheet.text(box));
      }
    }
  };
  sheet.setSeparator(decimalSeparator());
  for (const box of boxes) {
    sheet.setText(box, box.element.value);
    box.element.addEventListener('input', () => {
      sheet.setText(box, box.element.value);
      if (box.array === 0) {
        recalculate();
      }
    });
  }
  // The markup holds the results of the inputs in view, written with "."; this run writes them
  // with the browser's separator.
  recalculate();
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
const wasmBinary = decodeBase64(coreWasm);
connect(new CoreSheet(CalculoCore({ wasmBinary })));
registerServiceWorker();
