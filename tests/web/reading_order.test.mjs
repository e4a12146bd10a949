// The order Tab and a screen reader take over the game's buttons, and where an arrow key goes,
// on small made-up screens (rectangles [x, y, w, h] in reference coordinates, y down).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DIRECTIONS, nearestToward, readingOrder } from '../../apps/web/access.js';

const button = (name, x, y, w = 100, h = 100) => ({ name, rect: [x, y, w, h] });
const names = (buttons) => buttons.map((b) => b.name);

test('buttons read top to bottom, left to right within a row', () => {
  const cases = [
    { what: 'one row, given right to left', buttons: [button('c', 400, 0), button('b', 200, 0),
      button('a', 0, 0)], order: ['a', 'b', 'c'] },
    { what: 'a row a little uneven stays a row', buttons: [button('b', 300, 30),
      button('a', 0, 0), button('c', 0, 400)], order: ['a', 'b', 'c'] },
    { what: 'two rows, the lower given first', buttons: [button('d', 200, 200),
      button('c', 0, 200), button('b', 200, 0), button('a', 0, 0)], order: ['a', 'b', 'c', 'd'] },
    { what: 'a tall button beside two rows joins the upper one',
      buttons: [button('slot1', 100, 0), button('slot2', 100, 110), button('look', 220, 0, 90, 210),
        button('menu', 0, 70, 80, 150)],
      order: ['slot1', 'look', 'menu', 'slot2'] },
    { what: 'a wide button under a row comes after it', buttons: [button('wide', 0, 150, 720, 100),
      button('b', 400, 0), button('a', 0, 0)], order: ['a', 'b', 'wide'] },
    { what: 'nothing', buttons: [], order: [] },
  ];
  for (const { what, buttons, order } of cases) {
    assert.deepEqual(names(readingOrder(buttons)), order, what);
  }
});

test('an arrow goes to the nearest button that way, preferring one in line', () => {
  // A 3 x 3 keypad with a gap in the middle, and a far button low on the right.
  const pad = {};
  for (const [name, x, y] of [['tl', 0, 0], ['t', 200, 0], ['tr', 400, 0], ['l', 0, 200],
    ['r', 400, 200], ['bl', 0, 400], ['b', 200, 400], ['br', 400, 400], ['far', 700, 900]]) {
    pad[name] = button(name, x, y);
  }
  const all = Object.values(pad);
  const cases = [
    ['t', 'ArrowDown', 'b'], ['t', 'ArrowRight', 'tr'], ['t', 'ArrowLeft', 'tl'],
    ['t', 'ArrowUp', null], ['l', 'ArrowRight', 'r'], ['l', 'ArrowDown', 'bl'],
    ['br', 'ArrowDown', 'far'], ['far', 'ArrowUp', 'br'], ['far', 'ArrowRight', null],
    ['tl', 'ArrowLeft', null],
  ];
  for (const [from, key, to] of cases) {
    const got = nearestToward(all, pad[from], DIRECTIONS[key]);
    assert.equal(got?.name ?? null, to, `${key} from ${from}`);
  }
  // Left of a wide button: the far one in line, not the near one more below than beside.
  const from = button('from', 400, 200), inLine = button('inLine', 0, 150);
  const below = button('below', 250, 360);
  assert.equal(nearestToward([from, inLine, below], from, DIRECTIONS.ArrowLeft), inLine);
  assert.equal(nearestToward([from, below], from, DIRECTIONS.ArrowLeft), below,
               'and the one below when nothing else lies left');
});
