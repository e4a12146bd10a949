// The player's language on the page: chosen on the first visit from the browser's languages,
// kept in the page's settings, and followed at once whenever the game's 日本語 / English switch
// changes it: the page's own words (elements marked data-text and data-text-label), <html lang>,
// the document's title and, through the module, every picture that holds words.

// The languages the content has texts for: content/text/LANG.json in content/files.json.
export function languagesIn(files) {
  const found = files.map((file) => /^text\/([a-z]{2,3}(?:-[a-z0-9]+)*)\.json$/.exec(file)?.[1]);
  return found.filter(Boolean);
}

// The language kept from an earlier visit when the content still has it, else the first of the
// browser's languages (most wanted first) that the content has, else English.
export function chooseLanguage(kept, browserLanguages, available) {
  if (available.includes(kept)) return kept;
  for (const tag of browserLanguages ?? []) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (available.includes(primary)) return primary;
  }
  return available.includes('en') ? 'en' : available[0] ?? 'en';
}

// Where a picture file lies, as a language's variant (game/pictures/ja/x.svg is Japanese), or
// null for a picture every language shares.
export function variantLanguage(file, available) {
  const folder = /\/([^/]+)\/[^/]+$/.exec(file)?.[1];
  return available.includes(folder) ? folder : null;
}

// The page's words in one language, read from content/text/LANG.json.
export class PageWords {
  constructor() {
    this.language = null;
    this.table = {};
    this.locate = (path) => 'content/' + path; // a content file's address (hashed when published)
  }

  // Reads the language's texts and puts them on the page; a table that cannot be read leaves
  // the words as they were, with one TEXT: console line.
  async use(language) {
    let table;
    try {
      const response = await fetch(this.locate(`text/${language}.json`));
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      table = await response.json();
    } catch (error) {
      console.warn(`TEXT: content/text/${language}.json could not be read (${error.message})`);
      return;
    }
    this.language = language;
    this.table = table;
    document.documentElement.lang = language;
    document.title = this.say('game.name');
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = this.say(element.dataset.text);
    }
    for (const element of document.querySelectorAll('[data-text-label]')) {
      element.setAttribute('aria-label', this.say(element.dataset.textLabel));
    }
  }

  // The text of an id with its {name} places filled; the id itself when the table lacks it.
  say(id, values = {}) {
    const text = this.table[id] ?? id;
    return text.replace(/\{(\w+)\}/g, (place, name) => (name in values ? values[name] : place));
  }
}
