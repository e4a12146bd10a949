// What the browser tests share: the built site served on a free localhost port, Debian's Chromium
// through playwright-core, a page with its console errors and CSP violations collected, and taps
// given the way a player gives them, at an object's place on the canvas.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../../scripts/serve-web.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = resolve(process.env.ESCAPE_WEB_SITE ?? join(here, '../../build-web'));
export const SCREENSHOTS = join(SITE, 'screenshots');
export const STORE_KEY = 'new-year-house-escape.progress';
export const STORE_ASIDE_KEY = STORE_KEY + '.unreadable';

// What the build published (apps/web/publish_site.mjs): the build's id, the hashed name of each of
// the page's files (shell), the content files' addresses (files: path -> {url, bytes, sent}) and
// what the service worker takes at install (precache).
export function builtSite(site = SITE) {
  return JSON.parse(readFileSync(join(site, '.build.json'), 'utf8'));
}

// A page file or content file of the build by its own name ('escape.wasm', 'scenes/index.json').
export function builtFile(name, site = SITE) {
  const built = builtSite(site);
  return join(site, built.shell[name] ?? built.files[name].url);
}

export function sceneNames() {
  const index = JSON.parse(readFileSync(builtFile('scenes/index.json'), 'utf8'));
  return Object.keys(index.scenes ?? index);
}

// A progress blob in the store's text form.
export function progressBlob(entries) {
  const lines = Object.entries(entries).sort(([a], [b]) => (a < b ? -1 : 1));
  return ['escape-progress 1', ...lines.map(([k, v]) => `${k}=${v}`), `end ${lines.length}`, '']
    .join('\n');
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    // Chromium's sandbox refuses to start as root; nowhere else is it turned off.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  });
}

export async function startSite() {
  const server = await serve(SITE, 0);
  const browser = await launchBrowser();
  mkdirSync(SCREENSHOTS, { recursive: true });
  return {
    base: `http://127.0.0.1:${server.address().port}/`,
    browser,
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

// Opens the game in a fresh browser context (its own storage) and waits for its first frame.
// `serviceWorkers: 'block'` keeps the page's requests in reach of page.route().
export async function openGame(site, query = '', { initScript, hasTouch = false, locale = 'en-US',
                                                   serviceWorkers = 'allow', wait = true } = {}) {
  const context = await site.browser.newContext({ viewport: { width: 450, height: 800 }, hasTouch,
                                                  locale, serviceWorkers });
  await context.addInitScript(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.cspViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const seen = { errors: [], warnings: [] };
  page.on('console', (message) => {
    if (message.type() === 'error') seen.errors.push(message.text());
    if (message.type() === 'warning') seen.warnings.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(error.message));
  if (wait) {
    await page.goto(site.base + query);
    await waitForFrames(page, 1);
  }
  return { context, page, seen };
}

// Network profiles for Chromium's own throttling (bytes per second, milliseconds of latency per
// request): a slow phone link, and a fast 4G one as Chrome's developer tools define it.
export const NETWORKS = {
  slow: { label: '400 kbit/s, 400 ms', latency: 400, downloadThroughput: 400e3 / 8,
          uploadThroughput: 400e3 / 8 },
  fast4g: { label: 'fast 4G (9 Mbit/s, 165 ms)', latency: 165, downloadThroughput: 9e6 / 8 * 0.9,
            uploadThroughput: 1.5e6 / 8 * 0.9 },
};

export async function throttle(page, network) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  const { latency, downloadThroughput, uploadThroughput } = NETWORKS[network];
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency, downloadThroughput, uploadThroughput });
  return cdp;
}

export async function waitForFrames(page, count) {
  const start = await page.evaluate(() => window.escapeDebug?.frames() ?? 0);
  await page.waitForFunction((until) => (window.escapeDebug?.frames() ?? 0) >= until,
                             start + count, { timeout: 20000 });
}

export const get = (page, path) => page.evaluate((p) => escapeDebug.get(p), path);
export const scene = (page) => page.evaluate(() => escapeDebug.scene());

export async function waitForValue(page, path, value, timeout = 5000) {
  await page.waitForFunction(([p, v]) => window.escapeDebug?.get(p) === v, [path, value], { timeout })
    .catch(async () => assert.fail(`${path} is '${await get(page, path)}', expected '${value}'`));
}

export async function waitForScene(page, name, timeout = 10000) {
  await page.waitForFunction((n) => window.escapeDebug?.scene() === n, name, { timeout })
    .catch(async () => assert.fail(`scene is ${await scene(page)}, expected ${name}`));
}

export async function buttonOnScreen(page, name) {
  const button = (await page.evaluate(() => escapeDebug.buttons())).find((b) => b.name === name);
  assert.ok(button, `no button '${name}' on screen`);
  return button;
}

// A press where the player would press: the centre of the button's rectangle on the canvas.
export async function tap(page, name, how = 'mouse') {
  await page.waitForFunction(() => !escapeDebug.loading(), null, { timeout: 20000 });
  const { rect } = await buttonOnScreen(page, name);
  const at = await page.evaluate(([x, y]) => escapeDebug.toClient(x, y),
                                 [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2]);
  if (how === 'touch') await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  await waitForFrames(page, 2);
}

export async function screenshot(page, name) {
  await page.screenshot({ path: join(SCREENSHOTS, `${name}.png`) });
}

export function assertClean(seen, violations) {
  assert.deepEqual(seen.errors, [], 'console errors');
  assert.deepEqual(violations, [], 'CSP violations');
}
export const violations = (page) => page.evaluate(() => window.cspViolations);

export const blockedStorage = () => {
  Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('site data is blocked', 'SecurityError'); },
  });
};
