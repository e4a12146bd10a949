// Keyboard and screen-reader play. The buttons a tap could reach now are mirrored as real, see-
// through <button> elements over their drawn places, labelled with the content's words and kept
// in reading order (top to bottom, left to right), so Tab, Shift+Tab and a screen reader move
// over them and the focus ring shows where. Arrow keys move to the nearest button that way; Enter
// or Space presses the focused one as a tap at its centre would. Escape or Backspace closes the
// open panel where its close button is reachable, else backs out. While an ad screen is up no key
// reaches the game: the ad screen's own button has the focus.
//
// Sections: texts · reading order · small buttons · the mirror · what a screen reader hears · keys.

// ---- Texts ----

// The words of the content's text table; a label id the table lacks is said as the button's name,
// which `escape check` keeps from shipping.
export async function loadTexts(url) {
  const response = await fetch(url);
  if (!response.ok) {
    console.warn(`TEXTS: ${url}: ${response.status}; buttons go unnamed`);
    return {};
  }
  return response.json();
}

// ---- Reading order ----

const centreOf = ({ rect: [x, y, w, h] }) => ({ x: x + w / 2, y: y + h / 2 });
const spans = ({ rect: [, y, , h] }, at) => at >= y && at <= y + h;

// Top to bottom, and left to right within a row. Taken by their middles from the top, a button
// reads in the row of the row's first button when either one's middle lies within the other's
// height (a tall button beside two rows of slots joins the upper one).
export function readingOrder(buttons) {
  const byTop = [...buttons].sort((a, b) => centreOf(a).y - centreOf(b).y);
  const rows = [];
  for (const button of byTop) {
    const row = rows.at(-1);
    const first = row?.[0];
    if (first && (spans(first, centreOf(button).y) || spans(button, centreOf(first).y))) row.push(button);
    else rows.push([button]);
  }
  return rows.flatMap((row) => row.sort((a, b) => centreOf(a).x - centreOf(b).x));
}

// The arrow keys' directions, as a unit step in reference coordinates (y points down).
export const DIRECTIONS = {
  ArrowUp: { x: 0, y: -1 }, ArrowDown: { x: 0, y: 1 },
  ArrowLeft: { x: -1, y: 0 }, ArrowRight: { x: 1, y: 0 },
};
const SIDEWAYS_COST = 2; // a button off to the side counts twice its sideways distance
const OFF_CONE_COST = 1e6; // more than any distance on the screen: such a button only as a last resort

// The button nearest to `from` in a direction: of those whose centre lies ahead of `from`'s,
// preferring those within 45 degrees of the direction, the one with the least distance ahead
// plus twice the distance sideways. None when nothing lies that way.
export function nearestToward(buttons, from, direction) {
  const start = centreOf(from);
  let best = null, bestCost = Infinity;
  for (const button of buttons) {
    if (button === from) continue;
    const c = centreOf(button);
    const ahead = (c.x - start.x) * direction.x + (c.y - start.y) * direction.y;
    if (ahead <= 0) continue;
    const sideways = Math.abs((c.x - start.x) * direction.y - (c.y - start.y) * direction.x);
    const offCone = sideways > ahead ? OFF_CONE_COST : 0;
    const cost = offCone + ahead + SIDEWAYS_COST * sideways;
    if (cost < bestCost) {
      best = button;
      bestCost = cost;
    }
  }
  return best;
}

// ---- Small buttons ----

// The size, in CSS pixels, a small button's place grows to: a little over the 44 a finger needs
// on a phone, so that taps at the very edge of those 44 still count.
export const GROWN_TAP_PX = 46;

// The button a tap that reached none goes to: of the buttons whose place, grown about its middle
// to at least `least` a side, holds the point, the one whose own place lies nearest. Null when
// none does.
export function grownTarget(at, buttons, least) {
  let best = null, bestDistance = Infinity;
  for (const button of buttons) {
    const [x, y, w, h] = button.rect;
    const c = centreOf(button);
    if (Math.abs(at.x - c.x) > Math.max(w, least) / 2 || Math.abs(at.y - c.y) > Math.max(h, least) / 2) continue;
    const distance = Math.hypot(Math.max(x - at.x, 0, at.x - x - w), Math.max(y - at.y, 0, at.y - y - h));
    if (distance < bestDistance) {
      best = button;
      bestDistance = distance;
    }
  }
  return best;
}

// ---- The mirror ----

const PERCENT = 100;

// The reachable buttons with handlers as <button> elements in #buttons, rebuilt when the engine's
// list changes. A press of one (Enter, Space, a screen reader's activation) is a tap at its
// centre. The elements let the pointer through: mouse and touch taps go to the canvas as ever.
export class ButtonMirror {
  constructor(api, textOf, tapAt) {
    this.api = api;
    this.textOf = textOf; // a text id -> its words, '' for none
    this.tapAt = tapAt;
    this.layer = document.getElementById('buttons');
    this.listed = ''; // the engine's last list, as text
    this.shown = []; // {name, rect, label, element} in reading order
    this.elements = new Map(); // button name -> element, reused while the button stays
  }

  // After each frame. Returns true when the buttons changed.
  update(size) {
    const listed = this.api.buttons();
    if (listed === this.listed) return false;
    this.listed = listed;
    const hadFocus = this.focused();
    const reachable = JSON.parse(listed).filter((b) => b.reaches && b.handlers.length > 0);
    this.shown = readingOrder(reachable);
    const keep = new Set(this.shown.map((b) => b.name));
    for (const [name, element] of this.elements) {
      if (!keep.has(name)) {
        element.remove();
        this.elements.delete(name);
      }
    }
    this.shown.forEach((button, i) => {
      const element = this.elementFor(button);
      button.element = element;
      placeOver(element, button.rect, size);
      if (this.layer.children[i] !== element) this.layer.insertBefore(element, this.layer.children[i] ?? null);
    });
    // The ring follows: it stays on a button that is still there, else goes to the first one.
    if (hadFocus) (this.elements.get(hadFocus.name) ?? this.shown[0]?.element)?.focus();
    return true;
  }

  elementFor(button) {
    let element = this.elements.get(button.name);
    if (!element) {
      element = document.createElement('button');
      element.type = 'button';
      element.className = 'mirror';
      element.dataset.name = button.name;
      element.addEventListener('click', () => {
        const shown = this.shown.find((b) => b.name === button.name);
        if (shown) this.press(shown);
      });
      this.elements.set(button.name, element);
    }
    element.setAttribute('aria-label', this.textOf(button.label) || button.name);
    return element;
  }

  // The shown button that has the focus, or null.
  focused() {
    const name = document.activeElement?.dataset?.name;
    return name ? this.shown.find((b) => b.name === name) ?? null : null;
  }

  reachable(name) { return this.shown.find((b) => b.name === name) ?? null; }

  // A tap at the middle of a shown button.
  press(button) { this.tapAt(centreOf(button)); }

  // While an ad screen is up: the mirror and the page's buttons over the game are out of reach.
  set blocked(blocked) { this.layer.parentElement.inert = blocked; }
}

// Places an element of the stage over a rectangle [x, y, w, h] in the scene's reference
// coordinates, in percent of the stage, so that it follows the stage's size.
export function placeOver(element, [x, y, w, h], size) {
  element.style.left = `${(PERCENT * x) / size.width}%`;
  element.style.top = `${(PERCENT * y) / size.height}%`;
  element.style.width = `${(PERCENT * w) / size.width}%`;
  element.style.height = `${(PERCENT * h) / size.height}%`;
}

// ---- What a screen reader hears ----

const VIEW_FIELD = 'MoveManager.wallNo';
const ITEM_KEYS = Array.from({ length: 30 }, (_, i) => `KEY_HAVEITEM${i + 1}`);

// A polite live region (#say) says a view's description when the view comes on screen, and an
// item's name when it goes into the bar; what was there when the scene came is not said.
export class Announcer {
  constructor(api, textOf) {
    this.api = api;
    this.textOf = textOf; // a text id -> its words, '' for none
    this.region = document.getElementById('say');
    this.view = null;
    this.held = null; // the item keys held, as 0 or 1; null before the game scene's first frame
  }

  update() {
    const view = this.api.get(VIEW_FIELD);
    if (view.startsWith('error:')) { // no game scene: the title
      this.view = this.held = null;
      return;
    }
    const said = [];
    if (view !== this.view) {
      if (this.textOf(`view.${view}`)) said.push(this.textOf(`view.${view}`));
      this.view = view;
    }
    const held = ITEM_KEYS.map((key) => this.api.storeRead(key));
    if (this.held) {
      held.forEach((now, i) => {
        if (now !== 1 || this.held[i] === 1) return;
        const item = this.textOf(`item.${i + 1}.name`);
        said.push((this.textOf('say.into_bar') || '{item}').replace('{item}', item));
      });
    }
    this.held = held;
    if (said.length) this.region.textContent = said.join(' ');
  }
}

// ---- Keys ----

// The close buttons of the game's panels, the innermost first: Escape presses the first that is
// reachable, else the back button.
export const CLOSE_BUTTONS = [
  'AAAAKouryaku_Close', 'AAAAKouryaku_Minai', 'Push_About_Item_End', 'AAAAMenu_close',
  'NewGameNoButton', 'BackButton',
];
const CLOSE_KEYS = new Set(['Escape', 'Backspace']);

// Keys for the game: arrows move the focus, Escape and Backspace close or back out. `blocked()`
// is true while an ad screen or the page's own panel is up; the keys then belong to it.
export function listenForKeys(mirror, blocked) {
  window.addEventListener('keydown', (event) => {
    if (blocked() || event.altKey || event.ctrlKey || event.metaKey) return;
    if (CLOSE_KEYS.has(event.key)) {
      event.preventDefault();
      if (event.repeat) return;
      const close = CLOSE_BUTTONS.map((name) => mirror.reachable(name)).find(Boolean);
      if (close) mirror.press(close);
      return;
    }
    const direction = DIRECTIONS[event.key];
    if (!direction) return;
    event.preventDefault();
    const from = mirror.focused();
    const to = from ? nearestToward(mirror.shown, from, direction) : mirror.shown[0];
    to?.element.focus();
  });
}
