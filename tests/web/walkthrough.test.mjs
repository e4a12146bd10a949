// The whole game in the browser, played the way a player plays it: the design's walkthrough given
// as mouse clicks on the canvas, from New game to the end screen and back to the title, the canvas
// checked against a whole repaint before each step (walkthrough.mjs), switching to Japanese midway.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertClean, openGame, sceneNames, startSite, violations } from './harness.mjs';
import { SETTLE_MS, playWalkthrough, press } from './walkthrough.mjs';

const missing = ['TitleScene', 'GameScene'].filter((name) => !sceneNames().includes(name));
const gameOnly = missing.length ? { skip: `the content has no ${missing.join(' or ')} yet` } : {};

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

// What a change of language must keep: every item, every opened place, the coins in the panel,
// the selected slot and the view on screen.
const KEPT = [
  ...Array.from({ length: 30 }, (_, i) => `ItemManager.haveItem${i + 1}`),
  ...Array.from({ length: 25 }, (_, i) => `MoveManager.t${i + 1}open`),
  ...[0, 1, 2].map((i) => `ItemManager.Coin_In[${i}]`),
  'ItemManager.item_Flame_Set', 'MoveManager.wallNo',
];
// Midway (one coin in the scroll's panel, the next one selected), the player turns the game to
// Japanese in the menu; the walkthrough then goes on to the end in Japanese.
const SWITCH_BEFORE = '# step 194:';

async function switchToJapanese(page) {
  const read = () => page.evaluate((paths) => paths.map((p) => `${p}=${escapeDebug.get(p)}`), KEPT);
  const before = await read();
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  await press(page, 'AAAAMenu_open');
  await press(page, 'LanguageButton');
  await page.waitForFunction(() => escapeDebug.language() === 'ja' &&
                             document.documentElement.lang === 'ja', null, { timeout: SETTLE_MS });
  await press(page, 'AAAAMenu_close');
  assert.deepEqual(await read(), before);
  assert.match(await page.evaluate(() => escapeDebug.get('LanguageButton.picture')),
               /LanguageButton/);
  const kept = await page.evaluate(() =>
    JSON.parse(localStorage.getItem('new-year-house-escape.settings')).language);
  assert.equal(kept, 'ja');
  assert.equal(await page.locator('#buttons').getAttribute('aria-label'), 'お正月の家からの脱出');
}

test('the walkthrough plays from New game to the end screen and back to the title, switching ' +
     'to Japanese midway', gameOnly,
     async () => {
  const { context, page, seen } = await openGame(site);
  await playWalkthrough(page, async (line) => {
    if (line.startsWith(SWITCH_BEFORE)) await switchToJapanese(page);
  });
  assertClean(seen, await violations(page));
  await context.close();
});
