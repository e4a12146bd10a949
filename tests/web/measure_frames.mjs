// The frame-rate part of the web measurements (a report, not a test): on a phone-sized page with
// the CPU slowed as a phone's is (CDP Emulation.setCPUThrottlingRate), the frames a second and
// the frames dropped over ten seconds, idle and while tapping once every 100 ms, the main
// thread's time per frame, the title's first frame and the page's memory.
//   import { measureFrames } from './measure_frames.mjs'; await measureFrames(site, print);

import { sceneNames } from './harness.mjs';

// A mid-range phone: 412 × 823 CSS pixels at a device pixel ratio of 2.625.
export const PHONE = {
  viewport: { width: 412, height: 823 },
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
};
// ESCAPE_SLOWDOWNS="4 6" measures only those.
export const SLOWDOWNS = (process.env.ESCAPE_SLOWDOWNS ?? '1 4 6').split(/\s+/).map(Number);
const SECONDS = 10;
const TAP_EVERY_MS = 100;
const SETTLE_MS = 3000; // past the game scene's fade-in
const FRAMES_A_SECOND = 60;

// Opens `query` on the phone with the CPU slowed `rate` times from the navigation on.
async function openSlowed(site, rate, query) {
  const context = await site.browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await cdp.send('Performance.enable');
  await page.goto(site.base + query);
  await page.waitForFunction(() => (window.escapeDebug?.frames() ?? 0) > 0, null,
                             { timeout: 60000 * rate });
  return { context, page, cdp };
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}

// The main thread's frame tasks (the compositor's BeginMainFrame: animation frame callbacks,
// style, layout, paint and the layer commit) from a trace, in milliseconds.
async function traceFrameTasks(cdp, during) {
  const events = [];
  const collect = ({ value }) => events.push(...value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { categories: 'toplevel,__metadata', transferMode: 'ReportEvents' });
  const result = await during();
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  const main = events.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const frameMs = events
    .filter((e) => e.ph === 'X' && e.pid === main?.pid && e.tid === main?.tid &&
                   e.args?.src_func === 'ScheduledActionSendBeginMainFrame')
    .reduce((sum, e) => sum + e.dur / 1000, 0);
  return { result, frameMs };
}

// Counts animation frames for `seconds` while `during` runs. The main thread's time per frame is
// that of its frame tasks; its busy share also holds everything else (the pictures loading in
// the background, input, timers).
async function countFrames(page, cdp, seconds, during = async () => {}) {
  const before = await metrics(cdp);
  const { result: { frames, elapsed }, frameMs } = await traceFrameTasks(cdp, async () => {
    const counting = page.evaluate((s) => new Promise((done) => {
      let count = 0;
      const start = performance.now();
      const tick = (now) => {
        if (now - start < s * 1000) {
          ++count;
          requestAnimationFrame(tick);
        } else {
          done({ frames: count, elapsed: now - start });
        }
      };
      requestAnimationFrame(tick);
    }), seconds);
    await during(seconds);
    return counting;
  });
  const after = await metrics(cdp);
  return {
    fps: (frames * 1000) / elapsed,
    dropped: Math.max(0, Math.round((elapsed / 1000) * FRAMES_A_SECOND - frames)),
    mainThreadPerFrame: frameMs / Math.max(1, frames),
    busyShare: ((after.TaskDuration - before.TaskDuration) * 1000) / elapsed,
  };
}

// A player looking about: a press once every 100 ms, in turn on the view's first hotspot and on
// the back button, each one a change of view while no fade holds the buttons. The presses are
// pointer events dispatched in the page: Chromium's own input path under CDP throttling costs
// the main thread more per event than a phone's does, which would measure the harness.
const HOTSPOT = /^MoveManager\.A[A-Z]/;

function tapping(page) {
  return (seconds) => page.evaluate(([s, every, hotspot]) => new Promise((done) => {
    const canvas = document.getElementById('screen');
    const middle = (b) => escapeDebug.toClient(b.rect[0] + b.rect[2] / 2, b.rect[1] + b.rect[3] / 2);
    const buttons = escapeDebug.buttons();
    const points = [buttons.find((b) => b.handlers.some((h) => new RegExp(hotspot).test(h))),
                    buttons.find((b) => b.name === 'BackButton')].filter(Boolean).map(middle);
    let presses = 0;
    const timer = setInterval(() => {
      const at = points[presses++ % points.length];
      const event = { clientX: at.x, clientY: at.y, pointerType: 'touch', isPrimary: true,
                      bubbles: true, cancelable: true };
      canvas.dispatchEvent(new PointerEvent('pointerdown', event));
      canvas.dispatchEvent(new PointerEvent('pointerup', event));
    }, every);
    setTimeout(() => { clearInterval(timer); done(); }, s * 1000);
  }), [seconds, TAP_EVERY_MS, HOTSPOT.source]);
}

async function pageMemory(page, cdp) {
  const { JSHeapUsedSize } = await metrics(cdp);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('screen');
    return { width: c.width, height: c.height };
  });
  return { heapMb: JSHeapUsedSize / 2 ** 20, canvasMb: (canvas.width * canvas.height * 4) / 2 ** 20,
           canvas };
}

// One slowdown: the title's first frame, then the idle and the tapped game scene.
async function measureAt(site, rate) {
  const title = await openSlowed(site, rate, '');
  const firstFrame = await title.page.evaluate(() => escapeDebug.firstFrameAt());
  const largestPaint = await title.page.evaluate(() => new Promise((done) => {
    new PerformanceObserver((list) => {
      const last = list.getEntries().at(-1);
      done({ at: last.startTime, what: last.element ? `#${last.element.id}` : last.url });
    }).observe({ type: 'largest-contentful-paint', buffered: true });
    setTimeout(() => done(null), 1000);
  }));
  await title.context.close();

  const scene = sceneNames().includes('GameScene') ? '?scene=GameScene' : '';
  const game = await openSlowed(site, rate, scene);
  await game.page.waitForTimeout(SETTLE_MS * Math.min(rate, 2));
  const idle = await countFrames(game.page, game.cdp, SECONDS);
  const memory = await pageMemory(game.page, game.cdp);
  const tapped = await countFrames(game.page, game.cdp, SECONDS, tapping(game.page));
  await game.context.close();
  return { rate, firstFrame, largestPaint, idle, tapped, memory };
}

const TARGETS = { // frames a second, idle and tapping, by slowdown
  4: [58, 50],
  6: [50, 40],
};

export async function measureFrames(site, line) {
  const results = [];
  for (const rate of SLOWDOWNS) {
    const r = await measureAt(site, rate);
    results.push(r);
    const [idleTarget, tapTarget] = TARGETS[rate] ?? [FRAMES_A_SECOND - 2, FRAMES_A_SECOND - 5];
    const fps = ({ fps, dropped }) => `${fps.toFixed(1)} fps, ${dropped} dropped`;
    line(`CPU x${rate}: title's first frame`, `${r.firstFrame.toFixed(0)} ms`, '');
    line(`CPU x${rate}: title's largest paint`, r.largestPaint
      ? `${r.largestPaint.at.toFixed(0)} ms, ${r.largestPaint.what}` : 'none', '');
    line(`CPU x${rate}: idle ${SECONDS} s`, fps(r.idle), `target >= ${idleTarget}`);
    line(`CPU x${rate}: tapping every ${TAP_EVERY_MS} ms`, fps(r.tapped), `target >= ${tapTarget}`);
    const thread = ({ mainThreadPerFrame, busyShare }) =>
      `${mainThreadPerFrame.toFixed(2)} ms, busy ${(100 * busyShare).toFixed(0)} %`;
    line(`CPU x${rate}: main thread per frame, idle`, thread(r.idle), 'target < 1 ms');
    line(`CPU x${rate}: main thread per frame, tapping`, thread(r.tapped), '');
    line(`CPU x${rate}: page memory`,
         `${r.memory.heapMb.toFixed(1)} MB JS heap, canvas ${r.memory.canvas.width}x` +
         `${r.memory.canvas.height} (${r.memory.canvasMb.toFixed(1)} MB)`, '');
  }
  return results;
}
