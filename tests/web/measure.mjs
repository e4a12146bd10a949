// Measures the web build against its targets and prints the figures (a report, not a test):
// module and glue gzip size, first frame after navigation, the engine's frame time in headless
// Chromium, and the frame rate of the idle game.
//   node tests/web/measure.mjs            (ESCAPE_WEB_SITE=... for another site than build-web)
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

import { builtFile, openGame, sceneNames, startSite, waitForFrames } from './harness.mjs';
import { measureFrames } from './measure_frames.mjs';

const NAVIGATIONS = 7;
const IDLE_SECONDS = 5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * p)];
const line = (what, value, target) => console.log(`${what.padEnd(44)} ${value.padEnd(22)} ${target}`);

const gzipped = ['escape.wasm', 'escape.mjs'].map((file) => {
  const bytes = readFileSync(builtFile(file));
  return { file, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
});
for (const { file, raw, gzip } of gzipped) line(file, `${raw} B, ${gzip} B gzip`, '');
const total = gzipped.reduce((sum, f) => sum + f.gzip, 0);
line('wasm + glue, gzip', `${(total / 1024).toFixed(1)} KB`, 'target <= 150 KB');

const site = await startSite();
try {
  const firstFrames = [];
  for (let i = 0; i < NAVIGATIONS; ++i) {
    const { context, page } = await openGame(site);
    firstFrames.push(await page.evaluate(() => escapeDebug.firstFrameAt()));
    await context.close();
  }
  line(`first frame of ${sceneNames().includes('TitleScene') ? 'TitleScene' : 'the start scene'}`,
       `${median(firstFrames).toFixed(0)} ms median of ${NAVIGATIONS}`, 'target <= 300 ms');

  const scene = sceneNames().includes('GameScene') ? 'GameScene' : '';
  const { context, page } = await openGame(site, scene ? `?scene=${scene}` : '');
  await page.waitForTimeout(3000); // past the fade-in, into the idle game
  await waitForFrames(page, 600);
  const isolated = await page.evaluate(() => window.crossOriginIsolated);
  const times = await page.evaluate(() => escapeDebug.frameTimes());
  line(`engine frame of ${scene || 'the start scene'}`,
       `${median(times).toFixed(3)} ms median, p95 ${percentile(times, 0.95).toFixed(3)}`,
       `target <= 0.2 ms${isolated ? '' : ' (coarse timer: page not isolated)'}`);

  const gaps = await page.evaluate((seconds) => new Promise((done) => {
    const stamps = [];
    const tick = (now) => {
      stamps.push(now);
      if (now - stamps[0] < seconds * 1000) requestAnimationFrame(tick);
      else done(stamps.slice(1).map((t, i) => t - stamps[i]));
    };
    requestAnimationFrame(tick);
  }), IDLE_SECONDS);
  const fps = 1000 / (gaps.reduce((a, b) => a + b, 0) / gaps.length);
  const long = gaps.filter((gap) => gap > 1000 / 60 * 1.5).length;
  line(`idle frame rate over ${IDLE_SECONDS} s`, `${fps.toFixed(1)} fps, ${long} long frames`,
       'target: a steady 60');
  await context.close();

  await measureFrames(site, line);
} finally {
  await site.stop();
}
