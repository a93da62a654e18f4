// One small interface over Firefox (puppeteer-core, WebDriver BiDi) and WebKit (selenium-webdriver,
// WebDriver), so that one suite runs in both: open a page at a viewport, type keys, evaluate a
// script, and collect the console's errors and warnings.
import { Key } from 'selenium-webdriver';
import { consoleProblems, launchFirefox, reportCssErrors } from '../browsers/firefox.mjs';
import { launchWebKit } from '../browsers/webkit.mjs';
import { coreReadyScript } from '../shared.mjs';

// Waits for the page's first frame. The browser gives the focus to the page's autofocus box as it
// renders the frame, which a busy browser may hold back: a box focused before then would lose the
// focus to it, and the keys typed into it would go there.
function firstFrameScript() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => resolve(true));
  });
}

// Puts the focus in the element of the id.
function focusScript(id) {
  const element = document.getElementById(id);
  element.focus();
  return document.activeElement === element;
}

class FirefoxBrowser {
  name = 'firefox';

  static async launch(locale) {
    const browser = new FirefoxBrowser();
    browser.browser = await launchFirefox({ locale });
    try {
      await reportCssErrors(browser.browser);
      browser.page = await browser.browser.newPage();
    } catch (error) {
      await browser.browser.close();
      throw error;
    }
    browser.problems = [];
    browser.page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warn' || message.type() === 'warning') {
        browser.problems.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    browser.page.on('pageerror', (error) => browser.problems.push(`exception: ${error.message}`));
    return browser;
  }

  async open(url, { width, height }) {
    this.url = url;
    await this.page.setViewport({ width, height });
    await this.page.goto(url, { waitUntil: 'load' });
    await this.evaluate(firstFrameScript);
    await this.evaluate(coreReadyScript);
  }

  async version() {
    return this.browser.version();
  }

  async evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async focus(id) {
    return this.page.evaluate(focusScript, id);
  }

  // text: characters typed one key each.
  async type(text) {
    await this.page.keyboard.type(text);
  }

  // key: a key name ('Backspace', 'Delete', 'End'), or 'Control+' and a letter.
  async press(key) {
    const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
    if (modifier) {
      await this.page.keyboard.down(modifier);
    }
    await this.page.keyboard.press(name);
    if (modifier) {
      await this.page.keyboard.up(modifier);
    }
  }

  // The errors and warnings since the last call: the page's console and exceptions, and
  // Firefox's own console (its CSS warnings) for the page's address.
  async takeProblems() {
    const own = this.url ? await consoleProblems(this.browser, this.url) : [];
    const taken = [...this.problems, ...own.slice(this.ownSeen ?? 0)];
    this.ownSeen = own.length;
    this.problems = [];
    return taken;
  }

  async close() {
    await this.browser.close();
  }
}

// WebKit's driver has no log and no BiDi: a listener that the page gets after each load keeps
// errors, warnings, exceptions and refusals by the page's policy.
function listenScript() {
  if (window.problemsSeen) {
    return;
  }
  window.problemsSeen = [];
  const keep = (text) => window.problemsSeen.push(text);
  for (const type of ['error', 'warn']) {
    const original = console[type];
    console[type] = (...args) => {
      keep(`console ${type}: ${args.join(' ')}`);
      original.apply(console, args);
    };
  }
  window.addEventListener('error', (event) => keep(`exception: ${event.message}`));
  window.addEventListener('unhandledrejection', (event) => keep(`rejection: ${event.reason}`));
  document.addEventListener('securitypolicyviolation',
    (event) => keep(`refused by ${event.violatedDirective}: ${event.blockedURI}`));
}

const webKitKeys = {
  Backspace: Key.BACK_SPACE, Delete: Key.DELETE, End: Key.END, Control: Key.CONTROL,
};

class WebKitBrowser {
  name = 'webkit';

  static async launch(locale) {
    const browser = new WebKitBrowser();
    browser.webKit = await launchWebKit({ locale });
    browser.session = browser.webKit.session;
    return browser;
  }

  async open(url, { width, height }) {
    await this.webKit.setViewport(width, height);
    await this.session.get(url);
    await this.session.executeScript(listenScript);
    // Keys sent before the window under the pointer has the focus are lost.
    await this.session.wait(() => this.session.executeScript(() => document.hasFocus()), 5000,
      'the page has the keyboard focus');
    await this.evaluate(firstFrameScript);
    await this.evaluate(coreReadyScript);
  }

  async version() {
    const capabilities = await this.session.getCapabilities();
    return `${capabilities.get('browserName')}/${capabilities.get('browserVersion')}`;
  }

  async evaluate(fn, ...args) {
    return this.session.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  }

  async focus(id) {
    return this.session.executeScript(focusScript, id);
  }

  async type(text) {
    await this.session.actions().sendKeys(text).perform();
  }

  async press(key) {
    const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
    const actions = this.session.actions();
    if (modifier) {
      actions.keyDown(webKitKeys[modifier]);
    }
    actions.sendKeys(webKitKeys[name] ?? name);
    if (modifier) {
      actions.keyUp(webKitKeys[modifier]);
    }
    await actions.perform();
  }

  async takeProblems() {
    return this.session.executeScript(() => (window.problemsSeen ?? []).splice(0));
  }

  async close() {
    await this.webKit.close();
  }
}

export const engines = { firefox: FirefoxBrowser, webkit: WebKitBrowser };
