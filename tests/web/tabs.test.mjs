// Two tabs of one browser share one save: only one keeps it at a time, the other says so on its
// screen and can take the game over, and neither undoes the other's progress. Also: keys reach the
// game only when a tap could, not under an ad screen.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  STORE_KEY, assertClean, buttonOnScreen, get, openGame, screenshot, startSite, tap,
  violations, waitForFrames, waitForScene, waitForValue,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

// A page that (re)loads starts its game; on a busy machine that takes a while.
const started = (page) => page.waitForFunction(() => window.escapeDebug?.frames() > 2, null,
                                               { timeout: 90000 });
const storedBlob = (page) => page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
const coverShown = (page) => page.isVisible('#other-tab');

// A press that reaches the canvas whatever lies over it, as in a tab whose page did not stop.
async function pressUnderneath(page, name) {
  const { rect } = await buttonOnScreen(page, name);
  await page.evaluate(([x, y]) => {
    const at = escapeDebug.toClient(x, y);
    document.getElementById('screen').dispatchEvent(new PointerEvent('pointerdown', {
      clientX: at.x, clientY: at.y, pointerType: 'mouse', button: 0, bubbles: true,
    }));
  }, [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2]);
}

describe('two tabs', () => {
  test('the second tab says the game is open elsewhere and takes it over without losing progress',
       async () => {
    const { context, page: a, seen } = await openGame(site, '?scene=GameScene');
    try {
      await waitForValue(a, 'MoveManager.wallNo', 'MAE');
      await tap(a, 'AAKaruta');
      await waitForValue(a, 'MoveManager.wallNo', 'KARUTA');

      const b = await context.newPage();
      b.on('pageerror', (error) => seen.errors.push(error.message));
      await b.goto(site.base + '?scene=GameScene');
      await b.waitForSelector('#other-tab', { state: 'visible' });
      assert.match(await b.textContent('#other-tab'), /The game is open in another tab/);
      assert.equal(await b.evaluate(() => window.escapeDebug), undefined, 'tab B started a game');
      await screenshot(b, 'tabs-1-second-tab-waits');
      assert.equal(await coverShown(a), false);

      // B takes over: A saves what it has and stops, B starts from the saved progress.
      await b.click('#other-tab-play');
      await a.waitForSelector('#other-tab', { state: 'visible' });
      await started(b);
      assert.equal(await coverShown(b), false);
      await screenshot(a, 'tabs-2-first-tab-handed-over');
      await waitForValue(b, 'MoveManager.wallNo', 'MAE');
      for (const step of ['ASumisuke', 'AMaki', 'AMakiopen']) await tap(b, step);
      await b.waitForTimeout(1200); // the lid slides aside
      await tap(b, 'Push_Item3Get');
      await waitForValue(b, 'ItemManager.haveItem3', '1');
      await screenshot(b, 'tabs-3-second-tab-plays');

      // A goes on underneath its screen and picks up the battledore: it must not save over B.
      const framesBefore = await a.evaluate(() => escapeDebug.frames());
      await pressUnderneath(a, 'Push_Item1Get');
      await b.waitForTimeout(2500);
      const blob = await storedBlob(b);
      assert.match(blob, /KEY_HAVEITEM3=1/, 'B\'s scissors were saved');
      assert.doesNotMatch(blob, /KEY_HAVEITEM1=1/, 'A saved over B after handing over');
      assert.equal(await a.evaluate(() => escapeDebug.frames()), framesBefore, 'A still runs frames');

      // And back: A takes the game again, with B's scissors. (A tab in the background draws no frames.)
      await a.bringToFront();
      await a.click('#other-tab-play');
      await b.waitForSelector('#other-tab', { state: 'visible' });
      await started(a);
      await waitForValue(a, 'ItemManager.haveItem3', '1');
      await screenshot(b, 'tabs-4-second-tab-handed-back');
      await screenshot(a, 'tabs-5-first-tab-plays-again');
      assertClean(seen, [...await violations(a), ...await violations(b)]);
    } finally {
      await context.close();
    }
  });

  test('a reload of the only tab keeps the game', async () => {
    const { context, page, seen } = await openGame(site, '?scene=GameScene');
    try {
      await page.reload();
      await started(page);
      assert.equal(await coverShown(page), false);
      assertClean(seen, await violations(page));
    } finally {
      await context.close();
    }
  });
});

describe('keys', () => {
  test('Escape and Backspace under the interstitial leave the game as it is', async () => {
    const { context, page, seen } = await openGame(site);
    try {
      await tap(page, 'NewGameButton');
      await waitForScene(page, 'GameScene');
      await page.waitForSelector('#interstitial', { state: 'visible' });
      await waitForValue(page, 'MoveManager.wallNo', 'MAE');
      for (const key of ['Escape', 'Backspace']) await page.keyboard.press(key);
      await waitForFrames(page, 5);
      assert.equal(await get(page, 'MoveManager.wallNo'), 'MAE', 'a key moved the game under the ad');
      await page.click('#interstitial-close');
      await page.keyboard.press('Escape');
      await waitForValue(page, 'MoveManager.wallNo', 'USIRO');
      assertClean(seen, await violations(page));
    } finally {
      await context.close();
    }
  });
});
