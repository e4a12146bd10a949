// The player's language on the page: the choice on a first visit from the browser's languages,
// the choice kept for later visits, the page's words, <html lang> and the accessible name of the game's buttons
// in that language, the title's first pictures in that language only, and the menu's switch
// taking effect at once and being kept.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { chooseLanguage, languagesIn, variantLanguage } from '../../apps/web/language.js';
import { assertClean, openGame, screenshot, startSite, tap, waitForFrames } from './harness.mjs';

test('a first visit takes the first of the browser languages the game has, later ones keep theirs',
     () => {
  const both = ['en', 'ja'];
  const cases = [
    { kept: null, browser: ['ja-JP', 'en-US'], chosen: 'ja' },
    { kept: null, browser: ['JA'], chosen: 'ja' },
    { kept: null, browser: ['en-GB', 'ja'], chosen: 'en' },
    { kept: null, browser: ['de-DE', 'ja', 'en'], chosen: 'ja' },
    { kept: null, browser: ['de-DE', 'fr'], chosen: 'en' },
    { kept: null, browser: [], chosen: 'en' },
    { kept: null, browser: undefined, chosen: 'en' },
    { kept: 'en', browser: ['ja-JP'], chosen: 'en' },
    { kept: 'ja', browser: ['en-US'], chosen: 'ja' },
    { kept: 'fr', browser: ['en-US'], chosen: 'en' }, // kept from content that had French
  ];
  for (const { kept, browser, chosen } of cases) {
    assert.equal(chooseLanguage(kept, browser, both), chosen, `${kept} ${browser}`);
  }
  assert.equal(chooseLanguage(null, ['ja'], ['en']), 'en');
});

test('the content tells its languages and which pictures are a language\'s variants', () => {
  const files = ['scenes/game.json', 'text/en.json', 'text/ja.json', 'text/notes.txt',
                 'game/pictures/a.svg', 'game/pictures/ja/a.svg'];
  assert.deepEqual(languagesIn(files), ['en', 'ja']);
  const cases = [['game/pictures/ja/a.svg', 'ja'], ['game/pictures/a.svg', null],
                 ['title/pictures/en/b.svg', 'en'], ['sounds/ja.ogg', null]];
  for (const [file, language] of cases) {
    assert.equal(variantLanguage(file, ['en', 'ja']), language, file);
  }
});

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

async function pageLanguage(page) {
  return page.evaluate(() => ({
    game: escapeDebug.language(),
    html: document.documentElement.lang,
    title: document.title,
    canvas: document.getElementById('buttons').getAttribute('aria-label'), // the game's buttons
    notice: document.querySelector('#notice p').textContent,
    kept: JSON.parse(localStorage.getItem('new-year-house-escape.settings') ?? '{}').language,
  }));
}

test('the first visit of a Japanese browser plays in Japanese from the first frame', async () => {
  const { context, page, seen } = await openGame(site, '', { locale: 'ja-JP' });
  const language = await pageLanguage(page);
  assert.deepEqual(language, {
    game: 'ja', html: 'ja', title: 'お正月の家からの脱出', canvas: 'お正月の家からの脱出',
    notice: 'このブラウザーはこのページのデータを保存しないため、ページを離れると進み具合は残りません。',
    kept: 'ja',
  });
  assert.match(await page.evaluate(() => escapeDebug.get('Backdrop.picture')), /title_background/);
  assertClean(seen, []);
  await context.close();
});

test('the title\'s first frame loads the chosen language\'s pictures only', async () => {
  for (const [locale, other] of [['en-US', '/ja/'], ['ja-JP', null]]) {
    const context = await site.browser.newContext({ locale });
    const page = await context.newPage();
    const pictures = [];
    page.on('request', (request) => {
      // The published name without its content hash.
      const path = new URL(request.url()).pathname.replace(/\.[0-9a-f]{10}(\.[a-z0-9]+)$/, '$1');
      if (/\/pictures\//.test(path)) pictures.push(path);
    });
    await page.goto(site.base);
    await waitForFrames(page, 1);
    const first = pictures.slice();
    if (other) assert.deepEqual(first.filter((p) => p.includes(other)), [], locale);
    else {
      assert.ok(first.some((p) => p.includes('/title/pictures/ja/title_background.svg')), locale);
      assert.ok(!first.includes('/content/title/pictures/title_background.svg'), locale);
    }
    await context.close();
  }
});

test('the menu\'s switch turns the page and the game to the other language at once and is kept',
     async () => {
  const { context, page, seen } = await openGame(site, '?scene=GameScene');
  assert.equal((await pageLanguage(page)).html, 'en');
  await tap(page, 'AAAAMenu_open');
  await tap(page, 'LanguageButton');
  await page.waitForFunction(() => document.documentElement.lang === 'ja');
  const after = await pageLanguage(page);
  assert.equal(after.game, 'ja');
  assert.equal(after.kept, 'ja');
  assert.equal(await page.locator('#settings-open').textContent(), '音と印');
  await page.reload();
  await page.waitForFunction(() => (window.escapeDebug?.frames() ?? 0) > 1, null,
                             { timeout: 60000 }); // the game scene's pictures load again
  assert.equal((await pageLanguage(page)).game, 'ja');
  await tap(page, 'AAAAMenu_open');
  await tap(page, 'LanguageButton');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  assert.equal((await pageLanguage(page)).kept, 'en');
  await screenshot(page, 'language-menu-en');
  assertClean(seen, []);
  await context.close();
});
