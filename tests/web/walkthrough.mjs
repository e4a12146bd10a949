// The design's walkthrough (the runner script tests/walkthrough/make_walkthrough.py makes) played
// on a page the way a player plays it: mouse clicks on the canvas, from New game to the end screen
// and back to the title. Waits count game time, and a step's view is awaited for a moment rather
// than read at once, since a browser's frames come when they come; the runner's walkthrough test
// holds the exact timing. Before each step the canvas is compared with a whole repaint of what the
// engine draws. Used by the walkthrough test and by the offline test.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { waitForFrames } from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SETTLE_MS = 5000; // how long a step's view or button may take to come

function walkthroughScript() {
  return execFileSync('python3', [join(here, '../walkthrough/make_walkthrough.py')],
                      { encoding: 'utf8' }).split('\n');
}

// Clicks the middle of a button once a tap there would reach it (a sequence may still hold the
// back blocker over it, or a picture may still lie over it).
export async function press(page, name) {
  await page.waitForFunction((n) => escapeDebug.reach(n) === '', name, { timeout: SETTLE_MS })
    .catch(async () => assert.fail(`press ${name}: ${await page.evaluate(
      (n) => escapeDebug.reach(n), name)}`));
  const { rect } = await page.evaluate(
    (n) => escapeDebug.buttons().find((b) => b.name === n), name);
  const at = await page.evaluate(([x, y]) => escapeDebug.toClient(x, y),
                                 [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2]);
  await page.mouse.click(at.x, at.y);
  await waitForFrames(page, 1);
}

async function advance(page, seconds) {
  const until = (await page.evaluate(() => escapeDebug.time())) + seconds;
  await page.waitForFunction((t) => escapeDebug.time() >= t, until,
                             { timeout: seconds * 1000 + 10000 });
}

// The answer a `get` or `scene` command asks for, once it has come. The return button's press
// leaves the game scene at the end of its frame: the runner still reads the last view then, but
// here the next frame may already be on the title, where the view is gone with its scene.
// `soon` is what the script expects of the same command after the next wait: on a busy machine
// the page's clock may already have run past a short delay (an opening shows its view 0.18 s after
// the press) before the first look, and the step has then done what it should.
async function expectAnswer(page, command, expected, soon) {
  const read = command === 'scene' ? ['scene', ''] : ['get', command.slice('get '.length)];
  await page.waitForFunction(([how, path, want, later]) => {
    const got = how === 'scene' ? escapeDebug.scene() : escapeDebug.get(path);
    return got === want || (later !== null && got === later) ||
      (how === 'get' && escapeDebug.scene() === 'TitleScene' && got.startsWith('error: no object'));
  }, [...read, expected, soon ?? null], { timeout: SETTLE_MS })
    .catch(async () => {
      const got = await page.evaluate(([how, path]) =>
        (how === 'scene' ? escapeDebug.scene() : escapeDebug.get(path)), read);
      assert.fail(`${command}: '${got}', expected '${expected}'`);
    });
}

// The page paints only the part of the canvas that changed; what it shows must be what painting
// the whole screen would show. A picture that arrived since the last frame is painted by the
// next, so a difference gets two frames to go.
async function assertPaintedAsWhole(page, step) {
  for (let attempt = 0; ; ++attempt) {
    await waitForFrames(page, 2);
    const unlike = await page.evaluate(() => escapeDebug.pixelsUnlikeWhole());
    if (unlike === 0) return;
    if (attempt === 1) assert.fail(`${step}: ${unlike} pixels differ from a whole repaint`);
  }
}

// The title's interstitial covers the screen as the game scene comes; the player closes it.
async function closeInterstitial(page) {
  await page.locator('#interstitial-close').click({ timeout: 30000 });
}

// For each line index of a `get` or `scene` check, what the same check expects after the waits that
// follow it, when only waits (no press) lie between the two.
function laterExpectations(lines) {
  const later = new Map();
  lines.forEach((line, index) => {
    if (!line.startsWith('get ') && line !== 'scene') return;
    let expected = null;
    for (let next = index + 1; next < lines.length; next++) {
      const ahead = lines[next];
      if (ahead.startsWith('press ')) break;
      if (ahead.startsWith('# expect ')) expected = ahead.slice('# expect '.length);
      else if (ahead === line) { later.set(index, expected); break; }
    }
  });
  return later;
}

// Plays the whole walkthrough on a page showing the title; fails naming the step that went wrong.
// `beforeLine` runs before each line of the script, for a test that does more on the way.
// `how` may give the play's own press and close of the interstitial (the keyboard play's).
export async function playWalkthrough(page, beforeLine = async () => {}, how = {}) {
  const pressing = how.press ?? press;
  const closing = how.closeInterstitial ?? closeInterstitial;
  let step = 'the start';
  let expected = null;
  try {
    const lines = walkthroughScript();
    const later = laterExpectations(lines);
    for (const [index, line] of lines.entries()) {
      await beforeLine(line);
      if (line.startsWith('# step ')) {
        await assertPaintedAsWhole(page, step);
        step = line.slice(2);
      }
      if (line.startsWith('# expect ')) expected = line.slice('# expect '.length);
      if (!line.trim() || line.startsWith('#')) continue;
      const [verb, argument] = line.split(/ (.*)/s);
      if (verb === 'frames') await waitForFrames(page, Number(argument));
      else if (verb === 'advance') await advance(page, Number(argument));
      else if (verb === 'press') await pressing(page, argument);
      else if (verb === 'get' || verb === 'scene') {
        await expectAnswer(page, line, expected, later.get(index));
        if (line === 'scene' && expected === 'GameScene') await closing(page);
      } else assert.fail(`the script has a command the page cannot play: ${line}`);
      expected = null;
    }
  } catch (error) {
    const where = await page.evaluate(() => ['MoveManager.wallNo', 'MoveManager.NoBack_In',
      'MoveManager.NoBack2_In'].map((p) => `${p} = ${escapeDebug.get(p)}`).join(', '));
    assert.fail(`${step}\n  ${error.message}\n  (${where})`);
  }
}
