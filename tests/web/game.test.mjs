// The real game in the browser: New game reaches the game scene 5 s after the press, a hotspot
// changes the view and the back key returns; Continue restores what the store held; the game plays
// on with storage blocked; every ?ads= path of the rewarded ad reaches the hint gate. Skipped, with
// a line saying why, while the content has no TitleScene and GameScene.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  STORE_KEY, assertClean, blockedStorage, buttonOnScreen, get, openGame, progressBlob, scene,
  sceneNames, screenshot, startSite, tap, violations, waitForFrames, waitForScene, waitForValue,
} from './harness.mjs';

// The names the game's scenes give the things these checks press and read.
const TITLE = { scene: 'TitleScene', newGame: 'NewGameButton', continueGame: 'ContinueButton' };
const GAME = { scene: 'GameScene', view: 'MoveManager.wallNo', firstView: 'MAE',
               rewarded: 'AdmobReward' };
// The game starts 5 s after a press on New game or Continue.
const START_DELAY_MS = 5000;
// A hotspot is a button whose handler on the navigation manager starts with one capital A.
const HOTSPOT = /^MoveManager\.A[A-Z]/;

const missing = [TITLE.scene, GAME.scene].filter((name) => !sceneNames().includes(name));
const gameOnly = missing.length ? { skip: `the content has no ${missing.join(' or ')} yet` } : {};

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

// The 5 s are game time, which follows the page's frame clock: checked to within a second.
async function startFromTitle(page, button) {
  await waitForScene(page, TITLE.scene);
  await tap(page, button);
  await page.waitForTimeout(START_DELAY_MS - 1000);
  assert.equal(await scene(page), TITLE.scene, 'the game scene came before its 5 s');
  await waitForScene(page, GAME.scene, 2000);
  await closeInterstitial(page);
}

// The title's interstitial covers the screen half a second before the game scene comes; the
// player closes it with its button before anything in the game can be tapped. The page may still
// be busy putting the game scene's pictures up, hence the long wait.
async function closeInterstitial(page) {
  const close = page.locator('#interstitial-close');
  await close.click({ timeout: 30000 });
  await page.locator('#interstitial').waitFor({ state: 'hidden', timeout: 5000 });
}

describe('the game', gameOnly, () => {
  test('New game reaches the game scene 5 s later with its banner, a hotspot turns the view, ' +
       'back returns', async () => {
    const { context, page, seen } = await openGame(site);
    await page.waitForTimeout(2600); // the title's start cover lifts after 2.5 s
    await screenshot(page, 'title');
    await startFromTitle(page, TITLE.newGame);
    await waitForValue(page, GAME.view, GAME.firstView);
    await page.locator('#banner').waitFor({ state: 'visible', timeout: 5000 });
    await page.waitForTimeout(1500); // the fade into the game
    await screenshot(page, 'game-first-view');

    const hotspots = (await page.evaluate(() => escapeDebug.buttons()))
      .filter((b) => b.handlers.some((h) => HOTSPOT.test(h)));
    assert.ok(hotspots.length > 0, `no hotspot on view ${GAME.firstView}`);
    await tap(page, hotspots[0].name);
    await page.waitForFunction(([path, first]) => escapeDebug.get(path) !== first,
                               [GAME.view, GAME.firstView], { timeout: 3000 });
    await page.waitForTimeout(1000);
    await screenshot(page, 'game-hotspot');
    await page.keyboard.press('Escape');
    await waitForValue(page, GAME.view, GAME.firstView, 3000);
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('the game writes its progress, and Continue after a reload restores what the store held',
       async () => {
    const { context, page, seen } = await openGame(site);
    await startFromTitle(page, TITLE.newGame);
    await page.waitForFunction((key) => /^KEY_/m.test(localStorage.getItem(key) ?? ''), STORE_KEY,
                               { timeout: 3000 });
    // An opened hanging scroll, as an earlier session would have left it.
    const held = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
    const opened = held.replace(/^KEY_T1OPEN=\d+$/m, 'KEY_T1OPEN=1');
    assert.notEqual(opened, held, 'the game wrote no KEY_T1OPEN');
    await page.evaluate(([key, blob]) => localStorage.setItem(key, blob), [STORE_KEY, opened]);
    await page.reload();
    await waitForFrames(page, 1);
    await startFromTitle(page, TITLE.continueGame);
    await waitForValue(page, 'MoveManager.t1open', '1');
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('with storage blocked the game still starts and plays', async () => {
    const { context, page, seen } = await openGame(site, '', { initScript: blockedStorage });
    assert.equal(await page.isVisible('#notice'), true);
    await startFromTitle(page, TITLE.newGame);
    await waitForValue(page, GAME.view, GAME.firstView);
    await buttonOnScreen(page, 'BackButton');
    assertClean(seen, await violations(page));
    await context.close();
  });

  // Each path of the rewarded ad, played with real taps from the menu's hint button: what the
  // hint button gives afterwards follows the game's rules.
  const HINT_PATHS = [
    // ?ads=, whether the first ad loads, LoadMiss after the watch choice, whether the hint button
    // asks first, whether a video plays to its close button
    { ads: '', loads: true, loadMiss: '0', dialog: true, closesVideo: true },
    { ads: 'fail-load', loads: false, loadMiss: '1', dialog: false, closesVideo: false },
    { ads: 'fail-show', loads: true, loadMiss: '1', dialog: true, closesVideo: false },
  ];
  for (const path of HINT_PATHS) {
    test(`?ads=${path.ads}: the hint button ${path.dialog ? 'asks first' : 'opens the hints'}`,
         async () => {
      const { context, page, seen } = await openGame(site, `?scene=${GAME.scene}&ads=${path.ads}`);
      await page.waitForTimeout(1500); // the simulated load takes 0.5 s; the start fade settles
      assert.equal(await get(page, `${GAME.rewarded}.LoadMiss`), path.loads ? '0' : '1');
      await tap(page, 'AAAAMenu_open');
      await waitForValue(page, 'Menu_Go.active', '1');
      await tap(page, 'AAAAKouryaku_Check');
      if (path.dialog) {
        await waitForValue(page, 'KouryakuCheck_Go.active', '1');
        assert.equal(await get(page, 'Kouryaku_Go.active'), '0', 'the hints opened before the ad');
        await tap(page, 'AAAAKouryaku_Miru');
        await waitForValue(page, `${GAME.rewarded}.Kouryaku_In`, '1');
        if (path.closesVideo) {
          await page.locator('#video-close').click({ timeout: 20000 });
        }
        await waitForValue(page, `${GAME.rewarded}.A.active`, '1', 20000);
        assert.equal(await get(page, `${GAME.rewarded}.LoadMiss`), path.loadMiss);
        await tap(page, 'AAAAKouryaku_Check');
      }
      await waitForValue(page, 'Kouryaku_Go.active', '1');
      assertClean(seen, await violations(page));
      await context.close();
    });
  }
});
