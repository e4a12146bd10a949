// The page for every player: keyboard play over the mirrored buttons (focus order, arrows, the
// keys that close and back out, no key while an ad is up), the ripple, the rotate and error
// screens, the storage notice, axe-core on the main screens, Lighthouse's accessibility score, and
// the page's own settings kept across reloads apart from the progress.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import {
  STORE_KEY, assertClean, blockedStorage, get, openGame, progressBlob, sceneNames, screenshot,
  startSite, tap, violations, waitForFrames, waitForScene, waitForValue,
} from './harness.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const SETTINGS_KEY = 'new-year-house-escape.settings';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

const gameOnly = ['TitleScene', 'GameScene'].every((name) => sceneNames().includes(name)) ? {}
  : { skip: 'the content has no TitleScene or GameScene' };

const mirrored = (page) => page.evaluate(() =>
  [...document.querySelectorAll('.mirror')].map((element) => element.dataset.name));
const focused = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? null);

// Waits for the mirrored buttons to settle on a list holding `name`.
async function untilMirrored(page, name) {
  await page.waitForSelector(`.mirror[data-name="${name}"]`, { timeout: 10000 });
}

// The steps that bring a fresh game scene to a screen, as button presses.
const SCREENS = {
  view: [],
  menu: ['AAAAMenu_open'],
  hints: ['AAAAMenu_open', 'AAAAKouryaku_Check'],
  'close-up': ['AAKaruta', 'AAKaruta1'],
};
async function goTo(page, screen) {
  // The hint button opens the hints at once only after the simulated ad failed to load.
  if (screen === 'hints') await waitForValue(page, 'AdmobReward.LoadMiss', '1');
  for (const name of SCREENS[screen]) {
    await untilMirrored(page, name);
    await tap(page, name);
  }
  await waitForFrames(page, 30); // a view change slides in over a few frames
}

// The game scene of a game already begun, with no ad in the way of the hints.
async function openGameScene(progress = {}) {
  const blob = progressBlob({ KEY_DATE2: 1, ...progress });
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

describe('keyboard play', gameOnly, () => {
  test('Tab moves in reading order and arrows move to the nearest button', async () => {
    const { context, page, seen } = await openGameScene();
    // On each screen: the Tab order's start, then [from, key, to] arrow moves.
    const cases = [
      { screen: 'view', tabs: ['AANiwa', 'AKey_ari', 'ASumisuke', 'AAKaruta', 'BackButton',
        'PushItem1sentaku'],
        arrows: [['AANiwa', 'ArrowRight', 'AKey_ari'], ['AKey_ari', 'ArrowDown', 'AAKaruta'],
          ['AAKaruta', 'ArrowLeft', 'ASumisuke'], ['PushItem1sentaku', 'ArrowRight', 'PushItem2sentaku'],
          ['PushItem1sentaku', 'ArrowDown', 'PushItem6sentaku'],
          ['PushItem1sentaku', 'ArrowLeft', 'AAAAMenu_open']] },
      { screen: 'menu', tabs: ['AAAAShort1', 'AAAAShort2', 'AAAABGM_ONOFF', 'AAAAKouryaku_Check'],
        arrows: [['AAAABGM_ONOFF', 'ArrowDown', 'AAAAKouryaku_Check'],
          ['AAAAKouryaku_Check', 'ArrowUp', 'AAAABGM_ONOFF']] },
    ];
    for (const { screen, tabs, arrows } of cases) {
      await goTo(page, screen);
      await untilMirrored(page, tabs[0]);
      await page.evaluate(() => document.activeElement?.blur());
      const order = [];
      for (let i = 0; i < tabs.length; ++i) {
        await page.keyboard.press('Tab');
        order.push(await focused(page));
      }
      assert.deepEqual(order, tabs, `${screen}: Tab order`);
      for (const [from, key, to] of arrows) {
        await page.focus(`.mirror[data-name="${from}"]`);
        await page.keyboard.press(key);
        assert.equal(await focused(page), to, `${screen}: ${key} from ${from}`);
      }
      if (screen === 'view') await screenshot(page, 'focus-ring');
    }
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('Escape closes the open panel, else backs out; Enter presses the focused button',
       async () => {
    const { context, page, seen } = await openGameScene();
    await untilMirrored(page, 'AAKaruta');
    await page.focus('.mirror[data-name="AAKaruta"]');
    await page.keyboard.press('Enter');
    await waitForValue(page, 'MoveManager.wallNo', 'KARUTA');
    await untilMirrored(page, 'AAKaruta1');
    assert.ok(await focused(page), 'the ring goes to a button of the new view');
    const cases = [
      { open: 'AAAAMenu_open', shown: 'MoveManager.Menu_Go.shown', wall: 'KARUTA' },
      { open: null, shown: null, wall: 'MAE' },
    ];
    for (const { open, shown, wall } of cases) {
      if (open) {
        await untilMirrored(page, open);
        await tap(page, open);
        await waitForValue(page, shown, '1');
      }
      await page.keyboard.press('Escape');
      if (shown) await waitForValue(page, shown, '0');
      await waitForValue(page, 'MoveManager.wallNo', wall);
    }
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('while an ad screen is up no key reaches the game and its button has the focus',
       async () => {
    const { context, page, seen } = await openGame(site); // the title, no game yet
    await untilMirrored(page, 'NewGameButton');
    await page.focus('.mirror[data-name="NewGameButton"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#interstitial:not([hidden])', { timeout: 30000 });
    await page.waitForFunction(() => document.activeElement?.id === 'interstitial-close');
    await waitForScene(page, 'GameScene'); // the game comes in under the ad
    await waitForFrames(page, 30);
    const wall = await get(page, 'MoveManager.wallNo');
    for (const key of ['Tab', 'ArrowDown', 'Escape', 'Backspace', 'Tab']) await page.keyboard.press(key);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'interstitial-close');
    await waitForFrames(page, 5);
    assert.equal(await get(page, 'MoveManager.wallNo'), wall, 'the game did not move');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#interstitial', { state: 'hidden' });
    assertClean(seen, await violations(page));
    await context.close();
  });
});

describe('screen readers', gameOnly, () => {
  test('the live region says the view that comes and the item that goes into the bar',
       async () => {
    const { context, page, seen } = await openGameScene();
    const said = () => page.textContent('#say');
    const cases = [
      { press: null, says: /^The eight-mat room facing the garden/ },
      { press: 'AAKaruta', says: /^Karuta cards spread on the tatami/ },
      { press: 'Push_Item1Get', says: /^Battledore goes into the item bar\.$/ },
    ];
    for (const { press, says } of cases) {
      if (press) {
        await untilMirrored(page, press);
        await tap(page, press);
      }
      await page.waitForFunction((pattern) => new RegExp(pattern).test(
        document.getElementById('say').textContent), says.source, { timeout: 10000 })
        .catch(async () => assert.fail(`after ${press}: '${await said()}'`));
    }
    assert.equal(await page.getAttribute('#say', 'aria-live'), 'polite');
    assertClean(seen, await violations(page));
    await context.close();
  });
});

describe('feedback and screens', gameOnly, () => {
  test('a tap on nothing ripples where it was; a tap on a button does not', async () => {
    const { context, page, seen } = await openGameScene();
    await page.setViewportSize({ width: 390, height: 844 });
    await untilMirrored(page, 'AAKaruta');
    const cases = [
      { what: 'the floor under the view', at: [360, 980], ripples: true },
      { what: 'a bar slot', at: [145, 1106], ripples: false },
    ];
    for (const { what, at, ripples } of cases) {
      const client = await page.evaluate(([x, y]) => escapeDebug.toClient(x, y), at);
      await page.mouse.click(client.x, client.y);
      assert.equal(await page.locator('.ripple').count() > 0, ripples, what);
      if (ripples) await screenshot(page, 'ripple');
      await page.waitForSelector('.ripple', { state: 'detached' });
    }
    assertClean(seen, await violations(page));
    await context.close();
  });

  test('a phone on its side is asked to turn upright', async () => {
    const { context, page } = await openGame(site);
    const cases = [
      { size: { width: 844, height: 390 }, asks: true },
      { size: { width: 568, height: 320 }, asks: true },
      { size: { width: 390, height: 844 }, asks: false },
      { size: { width: 1280, height: 800 }, asks: false }, // a desktop window plays letterboxed
    ];
    for (const { size, asks } of cases) {
      await page.setViewportSize(size);
      assert.equal(await page.isVisible('#rotate'), asks, `${size.width} x ${size.height}`);
      if (asks && size.width === 844) await screenshot(page, 'rotate');
    }
    await context.close();
  });

  test('a game that cannot start says so plainly and offers a reload', async () => {
    const context = await site.browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    await page.goto(site.base + '?scene=NoSuchScene');
    await page.waitForSelector('#fatal', { state: 'visible', timeout: 30000 });
    assert.equal(await page.textContent('#fatal-title'), 'The game could not start');
    assert.match(await page.textContent('#fatal-details'), /NoSuchScene/);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'fatal-reload');
    await screenshot(page, 'error-screen');
    await Promise.all([page.waitForEvent('load'), page.click('#fatal-reload')]);
    await context.close();
  });

  test('the storage notice can be closed', async () => {
    const { context, page } = await openGame(site, '', { initScript: blockedStorage });
    await page.setViewportSize({ width: 320, height: 568 });
    assert.equal(await page.isVisible('#notice'), true);
    await page.click('#notice-close');
    assert.equal(await page.isVisible('#notice'), false);
    await context.close();
  });
});

describe('hints for where I am', gameOnly, () => {
  test('the button turns the hint window to the page of the next thing to do', async () => {
    const stages = JSON.parse(readFileSync(new URL('../../content/design/hint_stages.json',
                                                   import.meta.url), 'utf8')).stages;
    // Everything of the first five stages done: the sixth stage's page helps next.
    const done = Object.fromEntries(stages.slice(0, 5).flatMap((s) => s.done).map((k) => [k, 1]));
    const { context, page, seen } = await openGameScene(done);
    await page.setViewportSize({ width: 320, height: 568 });
    assert.equal(await page.isVisible('#hints-here'), false, 'no button while the hints are shut');
    await goTo(page, 'hints');
    await page.click('#hints-here');
    await waitForValue(page, 'MoveManager.KouryakuPage_In', String(stages[5].page));
    await screenshot(page, 'hints-for-where');
    await tap(page, 'KouryakuPageButton1_Go');
    await page.focus('#hints-here');
    await page.keyboard.press('Enter');
    await waitForValue(page, 'MoveManager.KouryakuPage_In', String(stages[5].page));
    assertClean(seen, await violations(page));
    await context.close();
  });
});

describe('axe-core', gameOnly, () => {
  test('the title, a view, a close-up, the menu and the hints have no violations', async (t) => {
    const title = await openGame(site);
    const results = { title: await axeOn(title.page, 'NewGameButton') };
    await title.context.close();
    for (const screen of Object.keys(SCREENS)) {
      const { context, page } = await openGameScene();
      await goTo(page, screen);
      results[screen] = await axeOn(page);
      await context.close();
    }
    for (const [screen, { violations: found, passes }] of Object.entries(results)) {
      t.diagnostic(`axe ${screen}: ${found.length} violations, ${passes} rules passed`);
      assert.deepEqual(found, [], `${screen}: ${found.map((v) => `${v.id}: ${v.nodes.join(' ')}`)}`);
    }
  });
});

describe('Lighthouse', gameOnly, () => {
  test('accessibility scores 100 on the title and in the game', async (t) => {
    const { default: lighthouse } = await import('lighthouse');
    const { launch } = await import('chrome-launcher');
    const chrome = await launch({
      chromePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
      // As in harness.mjs: Chromium's sandbox refuses to start as root.
      chromeFlags: ['--headless=new', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    });
    try {
      for (const [where, query] of [['title', ''], ['game', '?scene=GameScene&ads=fail-load']]) {
        const { lhr } = await lighthouse(site.base + query, {
          port: chrome.port, onlyCategories: ['accessibility'], logLevel: 'error',
          formFactor: 'mobile',
          screenEmulation: { mobile: true, width: 390, height: 844, deviceScaleFactor: 2 },
        });
        const { score, auditRefs } = lhr.categories.accessibility;
        const failing = auditRefs.map((ref) => lhr.audits[ref.id])
          .filter((audit) => audit.score !== null && audit.score < 1).map((audit) => audit.id);
        t.diagnostic(`Lighthouse accessibility, ${where}: ${Math.round(score * 100)}`);
        assert.equal(Math.round(score * 100), 100, `${where}: ${failing.join(', ')}`);
      }
    } finally {
      await chrome.kill();
    }
  });
});

async function axeOn(page, name) {
  if (name) await untilMirrored(page, name);
  await page.evaluate(AXE);
  return page.evaluate(async () => {
    const result = await window.axe.run(document);
    return { passes: result.passes.length,
             violations: result.violations.map((v) => ({ id: v.id,
               nodes: v.nodes.map((n) => n.target.join(' ')) })) };
  });
}
