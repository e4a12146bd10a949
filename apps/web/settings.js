// The page's own settings, kept across visits under one localStorage key of their own, apart from
// the game's progress: the music and sound-effect volumes (0 is mute), whether the corner
// brackets mark tappable places and the player's language (null until the first visit chose it). The game's music switch is not among them: every visit of the
// game starts with the music on, and the music then plays at the volume kept here.
//
// A new setting is one row in DEFAULTS and one in VALID. A stored entry that is missing or of the
// wrong kind reads as its default, so older and newer pages share one blob.

export const SETTINGS_KEY = 'new-year-house-escape.settings';

export const DEFAULTS = Object.freeze({
  music: 0.8, // 0 to 1
  effects: 1, // 0 to 1
  brackets: true,
  language: null, // 'en', 'ja', ...: see language.js
});

// What a stored value must be to be taken; anything else reads as the default.
const VALID = {
  music: (v) => typeof v === 'number' && v >= 0 && v <= 1,
  effects: (v) => typeof v === 'number' && v >= 0 && v <= 1,
  brackets: (v) => typeof v === 'boolean',
  language: (v) => v === null || (typeof v === 'string' && /^[a-z]{2,3}(-[a-z0-9]+)*$/.test(v)),
};

// Reads the kept settings over the defaults. Unreadable storage or a blob that does not parse
// leaves the defaults, with one SETTINGS: console line; the settings then live for this visit.
export class Settings {
  constructor(storage = defaultStorage()) {
    this.storage = storage;
    this.values = { ...DEFAULTS };
    this.listeners = [];
    this.read();
  }

  read() {
    let blob = null;
    try {
      blob = this.storage?.getItem(SETTINGS_KEY) ?? null;
    } catch (error) {
      this.giveUp('cannot be read', error);
      return;
    }
    if (blob === null) return;
    let kept;
    try {
      kept = JSON.parse(blob);
    } catch (error) {
      console.warn(`SETTINGS: localStorage "${SETTINGS_KEY}" is not JSON (${error.message}); ` +
                   'using the defaults');
      return;
    }
    if (typeof kept !== 'object' || kept === null) return;
    for (const [name, valid] of Object.entries(VALID)) {
      if (name in kept && valid(kept[name])) this.values[name] = kept[name];
    }
  }

  get(name) { return this.values[name]; }

  // Sets one setting, keeps them all and tells the listeners. A value of the wrong kind is a
  // programming fault of the page.
  set(name, value) {
    if (!VALID[name]?.(value)) throw new RangeError(`settings: ${name} cannot be ${value}`);
    this.values[name] = value;
    this.write();
    for (const listener of this.listeners) listener(name, value);
  }

  onChange(listener) {
    this.listeners.push(listener);
    listener(null, null);
  }

  write() {
    if (!this.storage) return;
    try {
      this.storage.setItem(SETTINGS_KEY, JSON.stringify(this.values));
    } catch (error) {
      this.giveUp('cannot be written', error);
    }
  }

  giveUp(what, error) {
    this.storage = null;
    console.warn(`SETTINGS: site storage ${what} (${error.name}); settings last for this visit`);
  }
}

function defaultStorage() {
  try {
    return window.localStorage;
  } catch {
    return null; // blocked site data: Settings reads nothing and keeps nothing
  }
}
