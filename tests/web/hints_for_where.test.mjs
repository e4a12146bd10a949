// The hint window's "For where I am" choice against the whole game: the runner replays the
// design's walkthrough, and before every press the page chosen from the progress kept so far must
// be the one whose stage holds the next progress the walkthrough makes, so the page speaks of the
// next lock or item still to do. Needs the native runner (build/escape, or ESCAPE_RUNNER).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { pageForWhereIAm } from '../../apps/web/hints.js';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '../..');
const runner = process.env.ESCAPE_RUNNER ?? join(repo, 'build/escape');
const { stages } = JSON.parse(readFileSync(join(repo, 'content/design/hint_stages.json'), 'utf8'));

// The walkthrough's presses, each with the progress store before and after it: a `store dump`
// before each press (the frames since the last press have written the store) and one at the end.
function replay() {
  const script = execFileSync('python3', [join(repo, 'tests/walkthrough/make_walkthrough.py')],
                              { encoding: 'utf8' }).split('\n');
  const played = [];
  const steps = [];
  let step = 'the start';
  for (const line of script) {
    if (line.startsWith('# step ')) step = line.slice(2);
    if (line.startsWith('press ')) {
      played.push('store dump');
      steps.push(step);
    }
    played.push(line);
  }
  played.push('store dump');
  const answers = execFileSync(runner, ['run', '--memory-store', '--content', join(repo, 'content')],
                               { input: played.join('\n') + '\n', encoding: 'utf8' }).split('\n');
  const dumps = answers.filter((line) => line === 'none' || /^\w+=-?\d+(,|$)/.test(line));
  assert.equal(dumps.length, steps.length + 1, 'a store dump before each press and at the end');
  const stores = dumps.map((dump) => new Map(dump === 'none' ? [] :
    dump.split(',').map((pair) => pair.split('=')).map(([key, value]) => [key, Number(value)])));
  return steps.map((name, i) => ({ name, before: stores[i], after: stores[i + 1] }));
}

const runnerThere = existsSync(runner) ? {} : { skip: `no runner at ${runner}` };

test('before every press of the walkthrough the page chosen is that of the next progress',
     runnerThere, () => {
  const steps = replay();
  const tracked = new Set(stages.flatMap((stage) => stage.done));
  // The next progress from each step on: the first tracked key that turns 1 at or after it.
  const next = new Array(steps.length).fill(null);
  for (let i = steps.length - 1; i >= 0; --i) {
    const made = [...steps[i].after].find(([key, value]) =>
      value === 1 && tracked.has(key) && steps[i].before.get(key) !== 1);
    next[i] = made ? made[0] : next[i + 1] ?? null;
  }
  const wrong = [];
  steps.forEach(({ name, before }, i) => {
    const page = pageForWhereIAm(stages, (key) => before.get(key) ?? 0);
    const expected = next[i] === null ? stages.at(-1).page
      : stages.find((stage) => stage.done.includes(next[i])).page;
    if (page !== expected) wrong.push(`${name}: page ${page}, expected ${expected} (${next[i]})`);
  });
  assert.deepEqual(wrong, []);
  const made = new Set(steps.flatMap(({ after }) => [...after].filter(([, v]) => v === 1)
    .map(([key]) => key)));
  assert.deepEqual([...tracked].filter((key) => !made.has(key)), [],
                   'stage keys the walkthrough never makes');
});

test('the choice over made-up progress', () => {
  const few = [{ page: 0, done: ['A', 'B'] }, { page: 4, done: ['C'] }, { page: 9, done: ['D'] }];
  const cases = [
    { kept: {}, page: 0 }, { kept: { A: 1 }, page: 0 }, { kept: { A: 1, B: 1 }, page: 4 },
    { kept: { A: 1, B: 1, D: 1 }, page: 4 }, { kept: { C: 1, D: 1 }, page: 0 },
    { kept: { A: 1, B: 1, C: 1, D: 1 }, page: 9 }, { kept: { A: 2, B: 1 }, page: 0 },
  ];
  for (const { kept, page } of cases) {
    assert.equal(pageForWhereIAm(few, (key) => kept[key] ?? 0), page, JSON.stringify(kept));
  }
  assert.equal(pageForWhereIAm([], () => 0), null);
});
