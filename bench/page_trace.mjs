// One load of a page in Debian's chromium, traced (category devtools.timeline and its kin), and
// what the trace tells of it: when the text of its boxes was first on screen, its main thread's
// tasks, and where their time went. bench/page_bench.mjs measures with it.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

// What each figure needs: the main thread's tasks (RunTask), the parser's chunks, the paints of
// text and the frames' commits; with `profile`, also what the time in the tasks went to.
const categories = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'disabled-by-default-devtools.timeline.frame',
  'loading',
  'blink.user_timing',
];
const profileCategories = ['blink', 'v8', 'disabled-by-default-v8.compile'];

// Where a task's time goes, by the trace's own events: each kind gets the time of its events
// less that of the events of other kinds inside them.
const kinds = [
  ['HTML', ['ParseHTML', 'HTMLDocumentParser::AttemptToEnd']],
  ['style sheets', ['Blink.ParseStyleSheet.UpdateTime']],
  ['script compile', ['v8.compile', 'V8.CompileCode']],
  ['script', ['EvaluateScript', 'v8.run', 'FunctionCall', 'EventDispatch', 'TimerFire',
              'FireIdleCallback', 'FireAnimationFrame', 'RunMicrotasks']],
  ['style', ['UpdateLayoutTree']],
  ['layout', ['Layout']],
  ['paint', ['PrePaint', 'Paint', 'Layerize', 'Commit']],
  ['fonts', ['BeginRemoteFontLoad', 'DecodeFont', 'RemoteFontLoaded']],
  ['images', ['Decode Image', 'Decode LazyPixelRef']],
  ['other', ['RunTask']],
];
export const kindNames = kinds.map(([name]) => name);
const kindOf = new Map(kinds.flatMap(([name, events]) => events.map((event) => [event, name])));

// The line of the file's last <input>: its boxes are all parsed once the parser is past it.
function lastBoxLine(file) {
  const lines = readFileSync(file, 'utf8').split('\n');
  const line = lines.findLastIndex((text) => /<input\b/.test(text));
  if (line < 0) {
    throw new Error(`${file} has no <input>`);
  }
  return line;
}

// The figures of one trace of `file`, in ms from navigation start:
//   painted: the end of the commit of the first frame that shows the boxes' text: the first frame
//     after every box was parsed and the text of one was painted (text in a font that the page
//     embeds paints only once that is loaded)
//   tasks: the main thread's tasks from navigation start to the end of the trace, [start, ms]
//   spent, processor: with `profile`, ms in each kind of kindNames up to `painted`, and in all to
//     the end, by the clock and by the main thread's processor time
export function readTrace(traceEvents, file, { profile = false } = {}) {
  const url = pathToFileURL(file).href;
  const chunks = traceEvents.filter((event) => event.name === 'ParseHTML' &&
    event.args?.beginData?.url === url);
  if (chunks.length === 0) {
    throw new Error(`the trace holds no parsing of ${url}`);
  }
  const { pid, tid } = chunks[0];
  const onMain = (event) => event.pid === pid && event.tid === tid;
  const navigationStarts = traceEvents.filter((event) => event.name === 'navigationStart' &&
    event.pid === pid && event.ts <= chunks[0].ts).map((event) => event.ts);
  if (navigationStarts.length === 0) {
    throw new Error('the trace holds no navigation start before the parsing');
  }
  const start = Math.max(...navigationStarts);
  const ms = (ts) => (ts - start) / 1000;

  const boxLine = lastBoxLine(file);
  const lastChunk = chunks.filter((chunk) => chunk.args.beginData.startLine <= boxLine)
    .reduce((latest, chunk) => (chunk.ts > latest.ts ? chunk : latest));
  const parsed = lastChunk.ts + lastChunk.dur;
  const textPaint = traceEvents.filter((event) => event.name ===
    'PaintTimingVisualizer::LayoutObjectPainted' && event.pid === pid &&
    event.args.data.object_name === 'LayoutTextControlInnerEditor')
    .reduce((first, event) => (!first || event.ts < first.ts ? event : first), null);
  if (!textPaint) {
    throw new Error('the trace holds no paint of a box\'s text');
  }
  // A box's text painted while the parser had yet to reach the last box may leave no paint of
  // box text for later: the frame that first shows them all is the first one after both.
  const shown = Math.max(parsed, textPaint.ts);
  const commit = traceEvents.filter((event) => event.name === 'Commit' && event.ph === 'X' &&
    onMain(event) && event.ts >= shown)
    .reduce((first, event) => (!first || event.ts < first.ts ? event : first), null);
  if (!commit) {
    throw new Error('the trace holds no commit of a frame once the boxes\' text was painted');
  }
  const painted = ms(commit.ts + commit.dur);

  const main = traceEvents.filter((event) => event.ph === 'X' && onMain(event))
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const tasks = main.filter((event) => event.name === 'RunTask' && event.ts + event.dur > start)
    .map((event) => [ms(event.ts), event.dur / 1000]);
  if (!profile) {
    return { painted, tasks };
  }

  // Each kinded event's own time, by the clock (dur) or the thread's processor time (tdur): its
  // time less that of the kinded events nearest inside it.
  const until = (limit, clock) => {
    const spent = Object.fromEntries(kindNames.map((name) => [name, 0]));
    const open = [];  // kinded events around the current one: [end, kind]
    for (const event of main) {
      const kind = kindOf.get(event.name);
      if (!kind || event.ts < start || event.ts >= limit) {
        continue;
      }
      while (open.length > 0 && open.at(-1)[0] <= event.ts) {
        open.pop();
      }
      const end = Math.min(event.ts + event.dur, limit);
      const own = (clock === 'dur' ? end - event.ts : (event.tdur ?? 0)) / 1000;
      spent[kind] += own;
      if (open.length > 0) {
        spent[open.at(-1)[1]] -= own;
      }
      open.push([end, kind]);
    }
    return spent;
  };
  return {
    painted,
    tasks,
    spent: { untilPainted: until(commit.ts + commit.dur, 'dur'), all: until(Infinity, 'dur') },
    processor: {
      untilPainted: until(commit.ts + commit.dur, 'tdur'), all: until(Infinity, 'tdur'),
    },
  };
}

// Loads `file` in a new context with `options` (viewport, locale...) and the processor slowed
// `rate` times, traces it from before the navigation until `after` ms past its load event, and
// calls check(page) before it closes the context; returns what readTrace reads of it.
export async function traceLoad(browser, file, options, { rate = 1, after = 1000,
  profile = false, check } = {}) {
  const context = await browser.newContext(options);
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate });
    await browser.startTracing(page, {
      categories: profile ? [...categories, ...profileCategories] : categories,
    });
    let trace;
    try {
      await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
      await page.waitForTimeout(after);
    } finally {
      trace = await browser.stopTracing();
    }
    if (errors.length > 0) {
      throw new Error(`${file}: ${errors.join('; ')}`);
    }
    await check?.(page);
    return readTrace(JSON.parse(trace).traceEvents, file, { profile });
  } finally {
    await context.close();
  }
}
