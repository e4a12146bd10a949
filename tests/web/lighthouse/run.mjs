// Lighthouse's mobile preset (its default: a mid-range phone on a slow 4G link, simulated) on the
// title page of a built site, a few runs, reported as the median of each figure (a report, not a
// test). Chromium is Debian's, through CHROME_PATH.
//   node tests/web/lighthouse/run.mjs SITE [RUNS]
import { execFile, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { serve } from '../../../scripts/serve-web.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [site, runs = '3'] = process.argv.slice(2);
const TARGET_SCORE = 95;
const chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
// Chromium's sandbox refuses to start as root; nowhere else is it turned off.
const flags = ['--headless=new', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const line = (what, value, target = '') =>
  console.log(`${what.padEnd(44)} ${value.padEnd(22)} ${target}`);

const server = await serve(site, 0);
const work = mkdtempSync(join(tmpdir(), 'lighthouse-'));
const reports = [];
try {
  for (let i = 0; i < Number(runs); ++i) {
    const output = join(work, `run${i}.json`);
    // Not a synchronous call: the server answering Lighthouse runs in this process.
    await promisify(execFile)(join(here, 'node_modules/.bin/lighthouse'), [
      `http://127.0.0.1:${server.address().port}/`, '--only-categories=performance',
      '--output=json', `--output-path=${output}`, `--chrome-flags=${flags.join(' ')}`, '--quiet',
    ], { env: { ...process.env, CHROME_PATH: chromium } });
    reports.push(JSON.parse(readFileSync(output, 'utf8')));
  }
} finally {
  server.close();
  rmSync(work, { recursive: true, force: true });
}

const of = (pick) => median(reports.map(pick));
const audit = (id) => of((r) => r.audits[id].numericValue ?? NaN);
const ms = (id) => (Number.isNaN(audit(id)) ? 'none' : `${audit(id).toFixed(0)} ms`);
const scores = reports.map((r) => r.categories.performance.score).filter((s) => s !== null);
line(`Lighthouse mobile, median of ${runs}`,
     scores.length ? `score ${Math.round(median(scores) * 100)}` : 'no score (no largest paint)',
     `target >= ${TARGET_SCORE}`);
line('  layout shift (CLS)', audit('cumulative-layout-shift').toFixed(3), 'target 0');
line('  first contentful paint', ms('first-contentful-paint'));
line('  largest contentful paint', ms('largest-contentful-paint'));
line('  total blocking time', ms('total-blocking-time'));
line('  speed index', ms('speed-index'));
