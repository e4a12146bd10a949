// How the site reaches the player: the published names and twins, what the server sends for each
// kind of file, the loading screen on a slow link, the message and retry when a file cannot be
// had, installability, play offline after one visit, and a new build served over an old cache.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { serve } from '../../scripts/serve-web.mjs';
import {
  SITE, STORE_KEY, assertClean, builtSite, get, launchBrowser, openGame, progressBlob, sceneNames,
  screenshot, tap, throttle, violations, waitForFrames, waitForScene, waitForValue,
} from './harness.mjs';
import { playWalkthrough } from './walkthrough.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const built = builtSite();
const KEPT_NAMES = new Set(['index.html', 'sw.js']);
const HASHED = /\.([0-9a-f]{10})\.[a-z0-9]+$/;
const START_DELAY_MS = 5000; // the game comes 5 s after New game or Continue
const missing = ['TitleScene', 'GameScene'].filter((name) => !sceneNames().includes(name));
const gameOnly = missing.length ? { skip: `the content has no ${missing.join(' or ')} yet` } : {};

function publishedFiles(site) {
  const walk = (folder) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    if (entry.name.startsWith('.') || entry.name === 'screenshots') return [];
    const path = join(folder, entry.name);
    return entry.isDirectory() ? walk(path) : [relative(site, path)];
  });
  return walk(site);
}

// An HTTP GET with the given headers: {status, headers, body}.
function fetchRaw(base, path, headers = {}) {
  return new Promise((done, failed) => {
    request(new URL(path, base), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers,
                                      body: Buffer.concat(chunks) }));
    }).on('error', failed).end();
  });
}

// The number of distinct addresses the service worker keeps when the whole game is kept.
function addressesOfBuild(build, base) {
  return new Set([...build.precache, ...Object.values(build.files).map((f) => f.url)]
    .map((url) => new URL(url, base).href)).size;
}

// Asks the page until `question` (run in the page, may be async) answers truthy.
async function until(page, question, argument, what, seconds = 60) {
  for (let waited = 0; waited < seconds * 4; ++waited) {
    if (await page.evaluate(question, argument)) return;
    await page.waitForTimeout(250);
  }
  assert.fail(`${what} did not come in ${seconds} s`);
}

async function waitUntilKept(page, build, base) {
  await until(page, async ([id, want]) => {
    const name = 'new-year-house-escape-' + id;
    return (await caches.has(name)) && (await (await caches.open(name)).keys()).length >= want;
  }, [build.id, addressesOfBuild(build, base)], 'the whole game in the cache', 120);
}

// A server that can be stopped and started again on the same address, as a host going away.
async function hostOn(folder, port = 0) {
  const server = await serve(folder, port);
  return {
    server,
    base: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    stop() {
      server.closeAllConnections();
      return new Promise((done) => server.close(done));
    },
  };
}

let browser;
let host;
before(async () => {
  browser = await launchBrowser();
  host = await hostOn(SITE);
});
after(async () => {
  await host.stop();
  await browser.close();
});
const site = () => ({ browser, base: host.base });

describe('the published site', () => {
  test('every file but the page and the worker is named by its content, and its twins hold it',
       () => {
    const files = publishedFiles(SITE);
    const twins = files.filter((path) => /\.(br|gz)$/.test(path));
    assert.ok(twins.length > 0, 'no compressed twins');
    for (const path of files.filter((p) => !/\.(br|gz)$/.test(p))) {
      const bytes = readFileSync(join(SITE, path));
      if (KEPT_NAMES.has(path)) continue;
      const hash = HASHED.exec(path)?.[1];
      assert.ok(hash, `${path} has no content hash in its name`);
      assert.equal(createHash('sha256').update(bytes).digest('hex').slice(0, 10), hash,
                   `${path}: the name's hash is not its content's`);
    }
    for (const twin of twins) {
      const original = readFileSync(join(SITE, twin.slice(0, -3)));
      const unpack = twin.endsWith('.br') ? brotliDecompressSync : gunzipSync;
      assert.ok(unpack(readFileSync(join(SITE, twin))).equals(original), `${twin} does not hold its file`);
    }
    // Of the design, only the table of hint stages the hint window reads is the page's to have.
    const notForThePage = (path) => path.startsWith('content/tools/') ||
      (path.startsWith('content/design/') && !path.startsWith('content/design/hint_stages.'));
    assert.ok(!files.some(notForThePage), 'the generators or the design notes were published');
  });

  test('the server sends the twin the browser takes, with the type and caching of its kind',
       async () => {
    const wasm = built.shell['escape.wasm'];
    const sound = Object.values(built.files).find((file) => file.url.endsWith('.ogg'));
    const cases = [
      // path, Accept-Encoding, expected Content-Encoding, type, caching
      [wasm, 'gzip, deflate, br', 'br', 'application/wasm', /immutable/],
      [wasm, 'gzip', 'gzip', 'application/wasm', /immutable/],
      [wasm, 'br;q=0, gzip', 'gzip', 'application/wasm', /immutable/],
      [wasm, '', undefined, 'application/wasm', /immutable/],
      [built.shell['escape.mjs'], 'br', 'br', 'text/javascript; charset=utf-8', /immutable/],
      [built.shell['app.webmanifest'], 'br', 'br', 'application/manifest+json', /immutable/],
      [built.shell['icons/icon-192.png'], 'br', undefined, 'image/png', /immutable/],
      ...(sound ? [[sound.url, 'br', undefined, 'audio/ogg', /immutable/]] : []),
      [built.shell['icons/icon.svg'], 'gzip', 'gzip', 'image/svg+xml', /immutable/],
      ['', 'br', 'br', 'text/html; charset=utf-8', /^no-cache$/],
      ['sw.js', 'gzip', 'gzip', 'text/javascript; charset=utf-8', /^no-cache$/],
    ];
    for (const [path, accepts, encoding, type, caching] of cases) {
      const { status, headers, body } = await fetchRaw(host.base, path, { 'Accept-Encoding': accepts });
      const what = `${path || '/'} with '${accepts}'`;
      assert.equal(status, 200, what);
      assert.equal(headers['content-encoding'], encoding, what);
      assert.equal(headers['content-type'], type, what);
      assert.match(headers['cache-control'], caching, what);
      assert.equal(headers.vary, 'Accept-Encoding', what);
      const plain = encoding === 'br' ? brotliDecompressSync(body) : encoding === 'gzip' ? gunzipSync(body) : body;
      assert.ok(plain.equals(readFileSync(join(SITE, path || 'index.html'))), `${what}: wrong bytes`);
    }
    const first = await fetchRaw(host.base, '', { 'Accept-Encoding': 'br' });
    const again = await fetchRaw(host.base, '', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
    assert.equal(again.status, 304, 'an unchanged page is not sent again');
    const otherEncoding = await fetchRaw(host.base, '', { 'If-None-Match': first.headers.etag });
    assert.equal(otherEncoding.status, 200, 'the plain page passed for its brotli twin');
    for (const path of ['.build.json', '.cmake/CMakeCache.txt', 'nothing-here.js']) {
      assert.equal((await fetchRaw(host.base, path)).status, 404, path);
    }
  });
});

describe('loading', () => {
  test('on a slow link the bar counts, in words, every byte the first frame needs', async () => {
    const { context, page, seen } = await openGame(site(), '', { wait: false });
    await throttle(page, 'slow');
    await page.goto(host.base);
    await page.locator('#loading-words').filter({ hasText: /[1-9]\d* of/ }).waitFor({ timeout: 30000 });
    await screenshot(page, 'loading-slow');
    const { boot } = built;
    const expected = Math.round((boot.wasm.sent + boot.module.sent + boot.files.sent + boot.startSent) / 1024);
    assert.match(await page.textContent('#loading-words'), new RegExp(`^Loading .*… \\d+ of ${expected} KB$`));
    await waitForFrames(page, 1);
    const last = await page.textContent('#loading-words');
    const [, arrived, of] = /(\d+) of (\d+) KB/.exec(last);
    assert.equal(arrived, of, `the bar ended at '${last}'`);
    assert.equal(await page.isHidden('#loading'), true);
    assertClean(seen, await violations(page));
    await context.close();
  });

  // A file that cannot be had puts up the message; Try again loads it once it can be had.
  const FAILURES = [
    { what: 'the module', files: '**/escape.*.wasm', shows: 'the first frame', view: false },
    { what: 'the first view\'s pictures', files: '**/content/game/**', shows: 'the first view',
      view: true, ...gameOnly },
  ];
  for (const { what, files, shows, view, skip } of FAILURES) {
    test(`when ${what} cannot be had, a message and Try again; then ${shows}`, { skip }, async () => {
      const { context, page } = await openGame(site(), '', { wait: false, serviceWorkers: 'block' });
      await page.route(files, (route) => route.abort('internetdisconnected'));
      await page.goto(host.base);
      if (view) {
        await waitForFrames(page, 1);
        await tap(page, 'NewGameButton');
        await waitForScene(page, 'GameScene', START_DELAY_MS + 5000);
      }
      await page.locator('#trouble').waitFor({ state: 'visible', timeout: 20000 });
      assert.match(await page.textContent('#trouble-words'), /could not be loaded|offline/);
      if (view) {
        assert.equal(await page.evaluate(() => escapeDebug.loading()), true, 'the view is not marked');
        assert.equal(await page.isVisible('#view-loading'), true);
      }
      await screenshot(page, `trouble-${view ? 'view' : 'module'}`);
      await page.unroute(files);
      await page.click('#trouble-retry');
      await waitForFrames(page, 1);
      await page.waitForFunction(() => !escapeDebug.loading(), null, { timeout: 20000 });
      assert.equal(await page.isHidden('#trouble'), true);
      assert.equal(await page.isHidden('#view-loading'), true);
      await context.close();
    });
  }
});

describe('install and offline', () => {
  test('the page is installable: manifest, icons and a service worker that answers', async () => {
    const { context, page, seen } = await openGame(site());
    await until(page, async () => !!(await navigator.serviceWorker.getRegistration())?.active, null,
                'the service worker');
    const cdp = await context.newCDPSession(page);
    const { manifest } = await cdp.send('Page.getAppManifest').then((m) => ({ manifest: JSON.parse(m.data) }));
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`),
                     ['192x192 any', '512x512 any', '512x512 maskable']);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
    for (const selector of ['link[rel="apple-touch-icon"]', 'link[rel="icon"]']) {
      const href = await page.getAttribute(selector, 'href');
      assert.equal((await fetchRaw(host.base, href)).status, 200, selector);
    }
    assert.ok((await page.getAttribute('meta[name="description"]', 'content')).length > 50);
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('after one visit, with the server gone: the title, Continue, and the whole walkthrough',
       gameOnly, async () => {
    const own = await hostOn(SITE);
    const { context, page, seen } = await openGame({ browser, base: own.base });
    await waitUntilKept(page, built, own.base);
    await page.evaluate(([key, blob]) => localStorage.setItem(key, blob),
                        [STORE_KEY, progressBlob({ KEY_DATE2: 1, KEY_T1OPEN: 1 })]);
    await own.stop();
    await page.reload();
    await waitForFrames(page, 1);
    await screenshot(page, 'offline-title');
    await waitForScene(page, 'TitleScene');
    await tap(page, 'ContinueButton');
    await waitForScene(page, 'GameScene', START_DELAY_MS + 5000);
    await waitForValue(page, 'MoveManager.t1open', '1');
    // The walkthrough starts from empty progress, as a new player's would.
    await context.addInitScript((key) => localStorage.removeItem(key), STORE_KEY);
    await page.reload();
    await waitForFrames(page, 1);
    await playWalkthrough(page);
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('a new build over an old cache: the page runs the new build only, with progress kept',
       gameOnly, async () => {
    const [older, newer] = [SITE, makeNewerBuild()];
    const newBuild = builtSite(newer.site);
    let own = await hostOn(older);
    const { context, page, seen } = await openGame({ browser, base: own.base });
    await waitUntilKept(page, built, own.base);
    await page.evaluate(([key, blob]) => localStorage.setItem(key, blob),
                        [STORE_KEY, progressBlob({ KEY_DATE2: 1, KEY_T1OPEN: 1 })]);
    await own.stop();
    own = await hostOn(newer.site, own.port);
    try {
      await page.reload(); // still the old build, from its cache, while the new one installs
      await waitForFrames(page, 1);
      await until(page, async () => !!(await navigator.serviceWorker.getRegistration())?.waiting,
                  null, 'the new build\'s worker', 150);
      // The next start: the new build takes over and the page loads again. The old build's
      // worker hands over once it has no request in hand, which on a busy machine may take
      // longer than a start waits for: the start after that then takes over.
      const runsNewBuild = () => page.waitForFunction(
        (id) => document.getElementById('build')?.textContent.includes(id), newBuild.id, { timeout: 20000 })
        .then(() => true, () => false);
      // The old build's page, from its cache, asked the host for its icon and manifest, which
      // the browser fetches past the worker; the new host no longer has them. Only the new
      // build's errors count.
      seen.errors.length = 0;
      let starts = 0;
      // The hand-over page loads itself again at once, which may cut the reload's own wait short.
      do await page.reload().catch(() => {}); while (!(await runsNewBuild()) && ++starts < 3);
      await waitForFrames(page, 1);
      assert.equal(await get(page, newer.object + '.position'), newer.position, 'not the new scenes');
      const ownUrls = new Set([...newBuild.precache, ...Object.values(newBuild.files).map((f) => f.url),
                               ...Object.values(newBuild.shell)].map((u) => new URL(u, own.base).href));
      const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
      assert.deepEqual(loaded.filter((url) => !ownUrls.has(url) && !url.endsWith('/sw.js')), [],
                       'files of the old build were loaded');
      assert.deepEqual(await page.evaluate(() => caches.keys()), ['new-year-house-escape-' + newBuild.id]);
      assert.equal(await page.evaluate(() => escapeDebug.store('KEY_T1OPEN')), 1, 'progress was lost');
      assertClean(seen, await violations(page));
    } finally {
      await context.close();
      await own.stop();
      rmSync(newer.folder, { recursive: true, force: true });
    }
  });
});

// The same build with one change to the title scene (the privacy button moved up by one unit),
// published from a copy of the stage the build left.
function makeNewerBuild() {
  const folder = mkdtempSync(join(tmpdir(), 'escape-newer-'));
  const stage = join(folder, 'stage');
  cpSync(join(SITE, '.cmake/stage'), stage, { recursive: true });
  const titleFile = join(stage, 'content/scenes/title.json');
  const title = JSON.parse(readFileSync(titleFile, 'utf8'));
  const object = findObject(title.objects, 'PrivacyButton');
  object.position = [object.position[0], object.position[1] + 1];
  writeFileSync(titleFile, JSON.stringify(title));
  const site = join(folder, 'site');
  publishSync(stage, site);
  return { folder, site, object: 'PrivacyButton', position: `(${object.position[0]}, ${object.position[1]}, 0)` };
}

function findObject(objects, name) {
  for (const object of objects) {
    if (object.name === name) return object;
    const found = findObject(object.children ?? [], name);
    if (found) return found;
  }
  return null;
}

function publishSync(stage, site) {
  execFileSync(process.execPath, [join(here, '../../apps/web/publish_site.mjs'), stage, site]);
}
