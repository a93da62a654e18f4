// The page's glue to the calculator's core. Every edit of an input box runs one recalculation
// in the core, and the result boxes then show the sheet's texts.
//
// It runs at the end of the page, after the script in its head (first_frame.js, whose
// decimalSeparator and decodeBase64 it uses), the core's WebAssembly module, deflated, in base64
// in a data block (<script type="application/octet-stream" id="core">), and the sheet over the
// core (CoreSheet).

// A box's element carries its box of the core's sheet, and whether editing it recalculates.
function boxOf(element) {
  const { array, index, input } = element.dataset;
  return { element, array: Number(array), index: Number(index), input: input !== undefined };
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

// The core's module, inflated from the page's data block by DecompressionStream, in a few short
// tasks. (The page's policy forbids fetch() of a data: URL.)
function coreWasm() {
  const deflated = decodeBase64(document.getElementById('core').textContent);
  const stream = new Blob([deflated]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new Response(stream).arrayBuffer();
}

// Connects the boxes to the core; returns what starts the core. The boxes take edits at once:
// until the core is ready they keep them, and it computes them as soon as it is. The markup holds
// the results of the opening inputs, so only an edit of an input needs a run then.
function connect() {
  const boxes = Array.from(document.querySelectorAll('input[data-array]'), boxOf);
  const results = boxes.filter((box) => !box.input);
  let sheet = null;
  let inputEdited = false;
  // The sheet holds every box's text, what the user typed into R(13) among them; show() leaves
  // the boxes that the run did not change.
  const recalculate = () => {
    sheet.recalculate();
    for (const box of results) {
      show(box.element, sheet.text(box));
    }
  };
  for (const box of boxes) {
    box.element.addEventListener('input', () => {
      if (!sheet) {
        inputEdited ||= box.input;
        return;
      }
      sheet.setText(box, box.element.value);
      if (box.input) {
        recalculate();
      }
    });
  }
  return async () => {
    const started = await CoreSheet.start(await coreWasm());
    started.setSeparator(decimalSeparator);
    for (const box of boxes) {
      started.setText(box, box.element.value);
    }
    sheet = started;
    if (inputEdited) {
      recalculate();
    }
    // From here on each edit runs at once: what the tests and the benchmark wait for.
    performance.mark('core ready');
  };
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

// The first frame shows the markup's results; the core starts after it, so that its start takes
// nothing from that frame. A frame's animation callbacks run before it is drawn, and a task they
// queue runs after.
const startCore = connect();
requestAnimationFrame(() => setTimeout(startCore));
keepFocusedBoxInView();
registerServiceWorker();
