// The page around the module, on whatever content is built: a clean load under the CSP, the first
// frame, taps and the demo scene's buttons, the progress store across reloads, blocked and
// unreadable storage, and ad settings from the address.
import assert from 'node:assert/strict';
import { statSync, readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import {
  STORE_ASIDE_KEY, STORE_KEY, assertClean, blockedStorage, builtFile, get, openGame, progressBlob,
  sceneNames, screenshot, startSite, tap, violations, waitForFrames, waitForValue,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

const hasDemo = sceneNames().includes('DemoScene');
const demoOnly = hasDemo ? {} : { skip: 'the content has no DemoScene' };

describe('loading', () => {
  test('the page loads with no console error and no CSP violation and draws its first frame',
       async (t) => {
    const { context, page, seen } = await openGame(site);
    await waitForFrames(page, 30);
    const lit = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let count = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 0) ++count;
      return count;
    });
    assert.ok(lit > 0, 'the canvas is still black');
    assert.equal(await page.isHidden('#loading'), true, 'the loading bar is still up');
    await screenshot(page, 'start');
    assertClean(seen, await violations(page));
    for (const file of ['escape.wasm', 'escape.mjs']) {
      const bytes = readFileSync(builtFile(file));
      t.diagnostic(`${file}: ${statSync(builtFile(file)).size} bytes, ${gzipSync(bytes, { level: 9 }).length} gzip`);
    }
    await context.close();
  });
});

describe('the demo scene', demoOnly, () => {
  test('a tap on a button changes what the engine reports, once per press', async () => {
    const { context, page, seen } = await openGame(site, '?scene=DemoScene', { hasTouch: true });
    await waitForValue(page, 'Demo.view', '0');
    await tap(page, 'RightButton');
    await waitForValue(page, 'Demo.view', '1');
    assert.equal(await get(page, 'Board.position'), '(-700, 0, 0)');
    await tap(page, 'LeftButton', 'touch');
    await waitForValue(page, 'Demo.view', '0');
    await tap(page, 'Bell', 'touch');
    await tap(page, 'Bell');
    await waitForFrames(page, 5);
    assert.equal(await get(page, 'Demo.rings'), '2', 'one ring per press, touch or mouse');
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('Escape asks for the back button and is refused quietly where there is none', async () => {
    const { context, page, seen } = await openGame(site, '?scene=DemoScene');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Backspace');
    await waitForFrames(page, 5);
    assertClean(seen, await violations(page));
    await context.close();
  });
});

describe('the progress store', () => {
  test('what localStorage holds is the store after a reload, and stays there', async () => {
    const { context, page, seen } = await openGame(site);
    await page.evaluate(([key, blob]) => localStorage.setItem(key, blob),
                        [STORE_KEY, progressBlob({ webTestKey: 7 })]);
    await page.reload();
    await waitForFrames(page, 10);
    assert.equal(await page.evaluate(() => escapeDebug.store('webTestKey')), 7);
    await page.reload(); // leaving the page writes the store if it changed; it must keep the key
    await waitForFrames(page, 10);
    assert.equal(await page.evaluate(() => escapeDebug.store('webTestKey')), 7);
    assert.match(await page.evaluate((key) => localStorage.getItem(key), STORE_KEY), /^webTestKey=7$/m);
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('a blob that does not parse is set aside with a console line and play starts fresh',
       async () => {
    const { context, page, seen } = await openGame(site);
    await page.evaluate((key) => localStorage.setItem(key, 'escape-progress 1\nwebTestKey=oops\n'),
                        STORE_KEY);
    await page.reload();
    await waitForFrames(page, 10);
    assert.equal(await page.evaluate(() => escapeDebug.store('webTestKey')), 0);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), STORE_ASIDE_KEY),
                 'escape-progress 1\nwebTestKey=oops\n');
    assert.ok(seen.warnings.some((line) => line.startsWith('STORE:') && line.includes('line 2')),
              `no STORE line among ${JSON.stringify(seen.warnings)}`);
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('with storage blocked the notice shows and the game still runs', async () => {
    const { context, page, seen } = await openGame(site, hasDemo ? '?scene=DemoScene' : '',
                                                   { initScript: blockedStorage });
    assert.equal(await page.isVisible('#notice'), true);
    if (hasDemo) {
      await tap(page, 'RightButton');
      await waitForValue(page, 'Demo.view', '1');
    }
    await waitForFrames(page, 30);
    await screenshot(page, 'storage-blocked');
    assertClean(seen, await violations(page));
    await context.close();
  });
});

describe('ad settings', () => {
  test('?ads= takes the simulation settings and their short forms', async () => {
    for (const ads of ['load=fail,close-after=1', 'fail-load', 'fail-show', 'fail-replacement']) {
      const { context, page, seen } = await openGame(site, `?ads=${ads}`);
      await waitForFrames(page, 5);
      assert.deepEqual(seen.warnings.filter((line) => line.startsWith('ADS:')), [], ads);
      assertClean(seen, await violations(page));
      await context.close();
    }
  });

  test('a bad ?ads= gives one console line and the usual ads', async () => {
    const { context, page, seen } = await openGame(site, '?ads=load=maybe');
    await waitForFrames(page, 5);
    const lines = seen.warnings.filter((line) => line.startsWith('ADS:'));
    assert.equal(lines.length, 1);
    assert.match(lines[0], /load=maybe.*expected ok or fail/);
    assertClean(seen, await violations(page));
    await context.close();
  });
});
