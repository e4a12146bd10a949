// The whole walkthrough played with the keyboard alone on a 390 x 844 phone: Tab to each button
// the script presses and Enter, the interstitial closed by Enter on its close button, which has the
// focus. Before each press every reachable button must have words for a screen reader and offer
// a tap target of at least 44 CSS px; the table of the smallest goes beside the screenshots.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
  SCREENSHOTS, assertClean, openGame, sceneNames, startSite, violations, waitForFrames,
} from './harness.mjs';
import { SETTLE_MS, playWalkthrough } from './walkthrough.mjs';

const LEAST_TAP_PX = 44;
const PHONE = { width: 390, height: 844 };

const missing = ['TitleScene', 'GameScene'].filter((name) => !sceneNames().includes(name));
const gameOnly = missing.length ? { skip: `the content has no ${missing.join(' or ')} yet` } : {};

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.stop(); });

// Tabs to a button and presses Enter, noting first the buttons without words and each button's
// smallest tap target so far.
async function tabTo(page, name, seen) {
  await page.waitForFunction((n) => escapeDebug.reach(n) === '' &&
    document.querySelector(`.mirror[data-name="${n}"]`), name, { timeout: SETTLE_MS })
    .catch(async () => assert.fail(`press ${name}: ${await page.evaluate(
      (n) => escapeDebug.reach(n), name)}`));
  const { count, nameless, sizes } = await page.evaluate(() => {
    const mirrors = [...document.querySelectorAll('.mirror')];
    return { count: mirrors.length, sizes: escapeDebug.tapSizes(), nameless: mirrors.filter((m) =>
      !m.getAttribute('aria-label') || m.getAttribute('aria-label') === m.dataset.name)
      .map((m) => m.dataset.name) };
  });
  for (const button of nameless) seen.unlabelled.add(button);
  for (const { name: button, width, height } of sizes) {
    const was = seen.smallest.get(button) ?? { width: Infinity, height: Infinity };
    seen.smallest.set(button, { width: Math.min(was.width, width), height: Math.min(was.height, height) });
  }
  for (let tabs = 0; tabs <= 2 * count + 4; ++tabs) {
    if (await page.evaluate(() => document.activeElement?.dataset?.name) === name) {
      await page.keyboard.press('Enter');
      await waitForFrames(page, 1);
      return;
    }
    await page.keyboard.press('Tab');
  }
  assert.fail(`press ${name}: Tab never reaches it`);
}

async function closeByKey(page) {
  await page.waitForFunction(() => document.activeElement?.id === 'interstitial-close', null,
                             { timeout: 30000 });
  await page.keyboard.press('Enter');
}

test('the walkthrough plays with the keyboard alone, every reachable button labelled and 44 px',
     gameOnly, async (t) => {
  const { context, page, seen: messages } = await openGame(site);
  await page.setViewportSize(PHONE);
  const seen = { unlabelled: new Set(), smallest: new Map() };
  await playWalkthrough(page, async () => {}, {
    press: (p, name) => tabTo(p, name, seen), closeInterstitial: closeByKey,
  });
  assertClean(messages, await violations(page));
  await context.close();
  assert.deepEqual([...seen.unlabelled], [], 'buttons without a label');
  const rows = [...seen.smallest].sort(([, a], [, b]) =>
    Math.min(a.width, a.height) - Math.min(b.width, b.height));
  writeFileSync(join(SCREENSHOTS, `tap-targets-${PHONE.width}x${PHONE.height}.json`),
                JSON.stringify(Object.fromEntries(rows), null, 1));
  t.diagnostic(`tap targets at ${PHONE.width} x ${PHONE.height}: ${rows.length} buttons, the ` +
               `smallest ${rows.slice(0, 6).map(([n, s]) => `${n} ${s.width}x${s.height}`).join(', ')}`);
  assert.deepEqual(rows.filter(([, s]) => Math.min(s.width, s.height) < LEAST_TAP_PX)
    .map(([n, s]) => `${n} ${s.width}x${s.height}`), [], 'tap targets under 44 px');
});
