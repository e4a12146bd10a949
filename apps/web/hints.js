// The hint window's "For where I am" button: while the game's hint window is open, it turns the
// window to the page that helps next, chosen by the design's table of stages
// (content/design/hint_stages.json) from the progress kept so far. It leafs there one page a
// frame through the window's own page buttons, so the game's page handlers and their sound run as
// for a player's taps; the window's behaviour is otherwise the game's.
import { placeOver } from './access.js';

const HINTS_CLOSE = 'AAAAKouryaku_Close'; // reachable exactly while the hint window is open
const PAGE_FIELD = 'MoveManager.KouryakuPage_In';
const PAGE_BUTTONS = { back: 'KouryakuPageButton1_Go', on: 'KouryakuPageButton2_Go' };
const BUTTON_AT = [190, 290, 340, 102]; // x, y, w, h: over the menu's title, above the window

export async function loadStages(url) {
  const response = await fetch(url);
  if (!response.ok) {
    console.warn(`HINTS: ${url}: ${response.status}; no "For where I am"`);
    return [];
  }
  return (await response.json()).stages;
}

// The page of the first stage with progress still to make, else the last stage's page; null
// for no stages. `stored(key)` reads the progress store.
export function pageForWhereIAm(stages, stored) {
  const open = stages.find((stage) => stage.done.some((key) => stored(key) !== 1));
  return (open ?? stages.at(-1))?.page ?? null;
}

export class WhereIAmButton {
  constructor(api, stages, stageSize) {
    this.api = api;
    this.stages = stages;
    this.stageSize = stageSize;
    this.button = document.getElementById('hints-here');
    this.target = null; // the page being leafed to
    this.button.addEventListener('click', () => {
      this.target = pageForWhereIAm(this.stages, (key) => this.api.storeRead(key));
    });
  }

  // After each frame: shown while the hint window is open; one page on toward the target.
  update() {
    const open = this.stages.length > 0 && this.api.reach(HINTS_CLOSE) === '';
    if (open === this.button.hidden) {
      this.button.hidden = !open;
      if (open) placeOver(this.button, BUTTON_AT, this.stageSize());
    }
    if (!open) this.target = null;
    if (this.target === null) return;
    const page = Number(this.api.get(PAGE_FIELD));
    const step = page < this.target ? PAGE_BUTTONS.on : page > this.target ? PAGE_BUTTONS.back : null;
    // A page button that cannot be pressed (covered, or gone at the end) stops the leafing.
    if (!step || this.api.press(step) !== '') this.target = null;
  }
}
