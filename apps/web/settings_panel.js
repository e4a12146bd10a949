// The settings panel: while the game's menu is open, a "Sound and marks" button sits in the
// menu's empty middle and opens a panel of real form controls over the game, for the music and
// sound-effect volumes and the corner marks. It is the page's own: the game's menu and its music
// switch stay as they are.
import { placeOver } from './access.js';

// Reachable both exactly while the menu is open and nothing lies over it: the hint dialog and the
// hint pages cover the hints button (and the open button would lie over their own buttons).
const MENU_CLOSE = 'AAAAMenu_close';
const MENU_HINTS = 'AAAAKouryaku_Check';
const OPEN_BUTTON_AT = [200, 702, 320, 120]; // x, y, w, h: under the language switch
const PERCENT = 100; // the controls run 0 to 100, the settings 0 to 1

export class SettingsPanel {
  constructor(api, settings, stageSize) {
    this.api = api;
    this.settings = settings;
    this.stageSize = stageSize; // () => {width, height} of the scene's reference resolution
    this.element = document.getElementById('settings');
    this.openButton = document.getElementById('settings-open');
    this.controls = {
      music: document.getElementById('settings-music'),
      effects: document.getElementById('settings-effects'),
      brackets: document.getElementById('settings-brackets'),
    };
    this.openButton.addEventListener('click', () => this.open());
    document.getElementById('settings-close').addEventListener('click', () => this.close());
    this.element.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.stopPropagation();
      this.close();
    });
    for (const name of ['music', 'effects']) {
      this.controls[name].addEventListener('input', (event) =>
        settings.set(name, Number(event.target.value) / PERCENT));
    }
    this.controls.brackets.addEventListener('change', (event) =>
      settings.set('brackets', event.target.checked));
  }

  get isOpen() { return !this.element.hidden; }

  open() {
    this.controls.music.value = String(Math.round(this.settings.get('music') * PERCENT));
    this.controls.effects.value = String(Math.round(this.settings.get('effects') * PERCENT));
    this.controls.brackets.checked = this.settings.get('brackets');
    this.element.hidden = false;
    this.controls.music.focus();
  }

  close() {
    this.element.hidden = true;
    if (!this.openButton.hidden) this.openButton.focus();
  }

  // After each frame: the open button shows while the game's menu is open and nothing covers it.
  update() {
    const adOver = document.querySelector('.ad.cover:not([hidden])') !== null; // the video
    const menuOpen = !adOver && this.api.reach(MENU_CLOSE) === '' &&
      this.api.reach(MENU_HINTS) === '';
    if (menuOpen === !this.openButton.hidden) return;
    this.openButton.hidden = !menuOpen;
    if (menuOpen) placeOver(this.openButton, OPEN_BUTTON_AT, this.stageSize());
    else if (this.isOpen) this.close();
  }
}
