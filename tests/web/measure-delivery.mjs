// Measures how the site reaches a player (a report, not a test): the bytes that travel before the
// title's first frame and for the whole game, and the first frame on a slow phone link and on fast
// 4G, cold (first visit) and warm (a later visit, from the service worker's cache), with
// Chromium's own network throttling.
//   node tests/web/measure-delivery.mjs      (ESCAPE_WEB_SITE=... for another site than build-web)
import { NETWORKS, builtSite, openGame, startSite, throttle, waitForFrames } from './harness.mjs';

const RUNS = 3;
const KB = 1024;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const line = (what, value, target = '') => console.log(`${what.padEnd(44)} ${value.padEnd(24)} ${target}`);
const kb = (bytes) => `${(bytes / KB).toFixed(1)} KB`;

function reportBytes(built) {
  const { boot, files, shell } = built;
  const firstFrame = boot.wasm.sent + boot.module.sent + boot.files.sent + boot.startSent;
  line('first frame needs (module, lists, start scene)', `${kb(firstFrame)} compressed`);
  const content = Object.values(files);
  line('whole game: content files', `${content.length} files, ${kb(content.reduce((s, f) => s + f.sent, 0))}`,
       `${kb(content.reduce((s, f) => s + f.bytes, 0))} uncompressed`);
  line('whole game: page files', `${Object.keys(shell).length + 2} files`, '(index.html, sw.js, hashed shell)');
}

// Bytes on the wire until the first frame, as Chromium counts them (headers included).
async function firstFrameOnce(site, network, context = null) {
  const opened = context ? { context, page: await context.newPage() } : await openGame(site, '', { wait: false });
  const cdp = await throttle(opened.page, network);
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await opened.page.goto(site.base);
  await waitForFrames(opened.page, 1);
  const at = await opened.page.evaluate(() => escapeDebug.firstFrameAt());
  return { ...opened, cdp, at, bytes };
}

async function untilKept(page) {
  for (let i = 0; i < 600; ++i) {
    const left = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      if (!registration?.active) return -1;
      return new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('message', (event) => resolve(event.data.missing.length),
                                                 { once: true });
        registration.active.postMessage('missing');
      });
    });
    if (left === 0) return;
    await page.waitForTimeout(500);
  }
  throw new Error('the service worker never kept the whole game');
}

async function reportFirstFrames(site) {
  for (const network of Object.keys(NETWORKS)) {
    const cold = [], warm = [], coldBytes = [], warmBytes = [];
    for (let run = 0; run < RUNS; ++run) {
      const first = await firstFrameOnce(site, network);
      cold.push(first.at);
      coldBytes.push(first.bytes);
      // Unthrottled from here: the cache fills while the page idles, as it would between visits.
      await first.cdp.send('Network.emulateNetworkConditions',
                           { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      await untilKept(first.page);
      await first.page.close();
      const second = await firstFrameOnce(site, network, first.context);
      warm.push(second.at);
      warmBytes.push(second.bytes);
      await first.context.close();
    }
    const goal = network === 'slow' ? ['goal < 5000 ms', 'goal < 1000 ms'] : ['', ''];
    line(`first frame, ${NETWORKS[network].label}, cold`,
         `${median(cold).toFixed(0)} ms median of ${RUNS}`, `${goal[0]}; ${kb(median(coldBytes))} on the wire`);
    line(`first frame, ${NETWORKS[network].label}, warm`,
         `${median(warm).toFixed(0)} ms median of ${RUNS}`, `${goal[1]}; ${kb(median(warmBytes))} on the wire`);
  }
}

reportBytes(builtSite());
const site = await startSite();
try {
  await reportFirstFrames(site);
} finally {
  await site.stop();
}
