// The page's settings store on its own, with a stand-in for localStorage: what a kept blob reads
// as, what a change keeps, and that storage that throws leaves play going with the defaults.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DEFAULTS, SETTINGS_KEY, Settings } from '../../apps/web/settings.js';

class MemoryStorage {
  constructor(entries = {}) { this.entries = new Map(Object.entries(entries)); }
  getItem(key) { return this.entries.has(key) ? this.entries.get(key) : null; }
  setItem(key, value) { this.entries.set(key, String(value)); }
}

const throwing = { getItem() { throw new DOMException('blocked', 'SecurityError'); },
                   setItem() { throw new DOMException('full', 'QuotaExceededError'); } };

// Console warnings of one call, so a case can say whether it should warn.
function warningsOf(run) {
  const seen = [];
  const warn = console.warn;
  console.warn = (line) => seen.push(line);
  try { run(); } finally { console.warn = warn; }
  return seen;
}

test('a kept blob reads over the defaults, entry by entry', () => {
  const cases = [
    { kept: null, reads: DEFAULTS, warns: false },
    { kept: '{"music":0.25,"effects":0,"brackets":false}',
      reads: { ...DEFAULTS, music: 0.25, effects: 0, brackets: false }, warns: false },
    { kept: '{"effects":0.5}', reads: { ...DEFAULTS, effects: 0.5 }, warns: false },
    { kept: '{"music":2,"effects":-1,"brackets":"no"}', reads: DEFAULTS, warns: false },
    { kept: '{"music":"0.5","language":"ja"}', reads: { ...DEFAULTS, language: 'ja' },
      warns: false },
    { kept: '{"language":"../ja"}', reads: DEFAULTS, warns: false },
    { kept: '[1,2]', reads: DEFAULTS, warns: false },
    { kept: 'null', reads: DEFAULTS, warns: false },
    { kept: '{music: 0.5', reads: DEFAULTS, warns: true },
  ];
  for (const { kept, reads, warns } of cases) {
    const storage = new MemoryStorage(kept === null ? {} : { [SETTINGS_KEY]: kept });
    let settings;
    const seen = warningsOf(() => { settings = new Settings(storage); });
    for (const name of Object.keys(DEFAULTS)) {
      assert.equal(settings.get(name), reads[name], `${kept}: ${name}`);
    }
    assert.equal(seen.length > 0, warns, `${kept}: warnings ${seen}`);
  }
});

test('a change is kept for the next visit and reaches the listeners', () => {
  const storage = new MemoryStorage();
  const heard = [];
  const settings = new Settings(storage);
  settings.onChange((name, value) => heard.push([name, value]));
  settings.set('effects', 0);
  settings.set('brackets', false);
  assert.deepEqual(heard, [[null, null], ['effects', 0], ['brackets', false]]);
  const next = new Settings(storage);
  assert.equal(next.get('effects'), 0);
  assert.equal(next.get('brackets'), false);
  assert.equal(next.get('music'), DEFAULTS.music);
  assert.throws(() => settings.set('music', 1.5), RangeError);
  assert.throws(() => settings.set('loudness', 1), RangeError);
});

test('storage that throws leaves the defaults and settings for this visit only', () => {
  let settings;
  const seen = warningsOf(() => {
    settings = new Settings(throwing);
    settings.set('music', 0.1);
  });
  assert.equal(settings.get('music'), 0.1);
  assert.equal(seen.length, 1, seen.join('\n'));
  assert.match(seen[0], /^SETTINGS: /);
  const full = new MemoryStorage();
  full.setItem = throwing.setItem;
  const writes = warningsOf(() => {
    const kept = new Settings(full);
    kept.set('effects', 0.3);
    kept.set('effects', 0.4);
  });
  assert.equal(writes.length, 1, 'one warning, then the settings stay in memory');
});
