// Debian's firefox-esr, driven by puppeteer-core over WebDriver BiDi, for the tests that run the
// page in Firefox. No browser is downloaded (npm ci runs with PUPPETEER_SKIP_DOWNLOAD=1), and
// Debian has no geckodriver: BiDi needs none.
import puppeteer from 'puppeteer-core';

export const firefoxPath = '/usr/bin/firefox-esr';

// locale: the language of the browser, as a BCP 47 tag. Firefox formats numbers in it only with
// its language pack installed (firefox-esr-l10n-es-es for Spanish).
export function launchFirefox({ locale = 'en-US' } = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath,
    headless: true,
    // Lets the tests read Firefox's own console, where its CSS warnings go.
    args: ['--remote-allow-system-access'],
    extraPrefsFirefox: {
      'intl.locale.requested': locale,
      'intl.accept_languages': locale,
      // Puppeteer turns it off; a page opened from disk is tested as users open it.
      'security.fileuri.strict_origin_policy': true,
      // Scroll bars over the page, as on a phone (and as Chromium draws them on one), rather than
      // beside it, where they would take the width of a phone's column.
      'ui.useOverlayScrollbars': 1,
    },
  });
}

// Runs an expression in the browser's own (chrome) window, where Services is.
async function inChrome(browser, expression) {
  const { connection } = browser;
  const { result: tree } = await connection.send('browsingContext.getTree',
    { 'moz:scope': 'chrome' });
  const { result } = await connection.send('script.evaluate', {
    expression, target: { context: tree.contexts[0].context }, awaitPromise: true,
  });
  if (result.type !== 'success') {
    const details = JSON.stringify(result.exceptionDetails ?? result);
    throw new Error(`Firefox's chrome window: ${details}`);
  }
  return result.result.value;
}

// Firefox reports CSS errors only to a document whose docShell asks for them, as its developer
// tools do; every page loaded after this call asks.
export async function reportCssErrors(browser) {
  await inChrome(browser, `Services.mm.loadFrameScript(
    'data:,docShell.cssErrorReportingEnabled = true;', true); true`);
}

// The errors and warnings in Firefox's console that come from a source whose address starts
// with prefix: the page's own CSS, HTML and script, as "category: message".
export async function consoleProblems(browser, prefix) {
  return JSON.parse(await inChrome(browser, `JSON.stringify(Services.console.getMessageArray()
    .filter((m) => m instanceof Ci.nsIScriptError
      && m.sourceName.startsWith(${JSON.stringify(prefix)})
      && !(m.flags & Ci.nsIScriptError.infoFlag))
    .map((m) => m.category + ': ' + m.errorMessage))`));
}
