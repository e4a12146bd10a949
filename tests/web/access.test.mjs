// The page for every player: its own settings kept across reloads apart from the progress, and the
// panel that changes them, opened from the game's menu.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  STORE_KEY, assertClean, openGame, progressBlob, sceneNames, screenshot, startSite, tap,
  violations,
} from './harness.mjs';

const SETTINGS_KEY = 'new-year-house-escape.settings';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

const gameOnly = sceneNames().includes('GameScene') ? {} : { skip: 'the content has no GameScene' };

// The game scene of a game already begun, with no ad in the way of the hints.
async function openGameScene() {
  const blob = progressBlob({ KEY_DATE2: 1 });
  return openGame(site, '?scene=GameScene&ads=fail-load', {
    initScript: `if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem(${JSON.stringify(STORE_KEY)}, ${JSON.stringify(blob)});
    }` });
}

describe('settings', gameOnly, () => {
  test('the volumes and the corner marks set in the menu survive a reload, beside the progress',
       async () => {
    const { context, page, seen } = await openGameScene();
    await page.setViewportSize({ width: 320, height: 568 });
    assert.equal(await page.isVisible('#settings-open'), false, 'no settings button outside the menu');
    await tap(page, 'AAAAMenu_open');
    await page.click('#settings-open');
    await page.locator('#settings-music').fill('30');
    await page.locator('#settings-effects').fill('0');
    await page.locator('#settings-brackets').uncheck();
    await screenshot(page, 'settings-panel');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#settings'), false, 'Escape closes the panel');
    assert.equal(await page.evaluate(() => escapeDebug.get('MoveManager.Menu_Go.shown')), '1',
                 'and leaves the game\'s menu open');
    const kept = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), SETTINGS_KEY));
    assert.deepEqual(kept, { music: 0.3, effects: 0, brackets: false, language: 'en' });
    await page.reload();
    await page.waitForFunction(() => (window.escapeDebug?.frames() ?? 0) > 1, null,
                               { timeout: 60000 }); // the game scene's pictures load again
    await tap(page, 'AAAAMenu_open');
    await page.click('#settings-open');
    assert.equal(await page.inputValue('#settings-music'), '30');
    assert.equal(await page.inputValue('#settings-effects'), '0');
    assert.equal(await page.isChecked('#settings-brackets'), false);
    const progress = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
    assert.doesNotMatch(progress, /music|effects|brackets/, 'no setting among the progress keys');
    assert.equal(await page.evaluate(() => escapeDebug.get('MoveManager.BGMOFF_In')), '0',
                 'the game\'s music switch starts on, as on every visit');
    assertClean(seen, await violations(page));
    await context.close();
  });
});
