// The page around the game's WebAssembly module: it puts the content into the module, runs the
// frame from requestAnimationFrame, draws the display list on a canvas, turns pointer presses into
// taps, plays the sounds with WebAudio, keeps the progress store in localStorage and shows the
// simulated ads. The module's C functions are described in apps/web/web_main.cpp; how files are
// fetched, counted, retried and kept for offline play is in loading.js.
//
// Sections: the module · content · pictures and sounds · store · drawing · sound · input · ads ·
// the frame loop · the test hook · start. The page's own settings live in settings.js, the
// player's language and the page's words in language.js, keyboard and screen-reader play in
// access.js.
import {
  Announcer, ButtonMirror, GROWN_TAP_PX, grownTarget, listenForKeys, loadTexts,
} from './access.js';
import createEscape from './escape.mjs';
import { PageWords, chooseLanguage, languagesIn, variantLanguage } from './language.js';
import {
  LoadingScreen, Preloader, Trouble, ViewLoadingMark, counter, fetchBytes, fetchPicture,
  fetchQuietly, keepForOffline, picturesByNeed, readBuild,
} from './loading.js';
import { OneTab } from './one_tab.js';
import { WhereIAmButton, loadStages } from './hints.js';
import { Settings } from './settings.js';
import { SettingsPanel } from './settings_panel.js';

const STORE_KEY = 'new-year-house-escape.progress';
const STORE_ASIDE_KEY = STORE_KEY + '.unreadable';
const SAVE_INTERVAL_MS = 1000;
const MAX_FRAME_SECONDS = 0.1; // a frame after a stall or a hidden tab counts as this long
const FIRST_FRAME_SECONDS = 1 / 60;
const DRAW_FIELDS = 13; // engine::DrawCommand: picture, x, y, w, h, r, g, b, a, clip x, y, w, h
const PICTURE_FILE = /\.(svg|png|jpe?g|webp)$/i;
const SOUND_FILE = /\.(ogg|wav|mp3|m4a)$/i;
const SCENE_FILE = /^scenes\/.*\.json$/;
const FRAME_TIMES_KEPT = 600;
const RASTER_CACHE_BYTES = 64 * 2 ** 20; // pictures kept ready to copy, see Rasters
const PARTIAL_PAINT_SHARE = 0.5; // a changed area larger than this share of the canvas: paint it all

const words = new PageWords();

const page = {
  stage: document.getElementById('stage'),
  canvas: document.getElementById('screen'),
  banner: document.getElementById('banner'),
  interstitial: document.getElementById('interstitial'),
  interstitialClose: document.getElementById('interstitial-close'),
  video: document.getElementById('video'),
  videoLeft: document.getElementById('video-left'),
  videoClose: document.getElementById('video-close'),
  splash: document.getElementById('splash'),
  loading: document.getElementById('loading'),
  fatal: document.getElementById('fatal'),
  fatalTitle: document.getElementById('fatal-title'),
  fatalDetails: document.getElementById('fatal-details'),
  fatalReload: document.getElementById('fatal-reload'),
  notice: document.getElementById('notice'),
  noticeClose: document.getElementById('notice-close'),
};
page.fatalReload.addEventListener('click', () => window.location.reload());
page.noticeClose.addEventListener('click', () => { page.notice.hidden = true; });

// ---- The module ----

function bindModule(wasm) {
  const call = (name, result = 'number', args = []) => wasm.cwrap(name, result, args);
  return {
    wasm,
    fileBuffer: call('web_file_buffer', 'number', ['number']),
    putFile: call('web_put_file', null, ['string', 'number', 'number']),
    init: call('web_init', 'string', ['string', 'string', 'string']),
    language: call('web_language', 'string'),
    languageChanges: call('web_language_changes'),
    frame: call('web_frame', null, ['number']),
    tap: call('web_tap', null, ['number', 'number']),
    press: call('web_press', 'string', ['string']),
    screenWidth: call('web_screen_width'),
    screenHeight: call('web_screen_height'),
    drawList: call('web_draw_list'),
    drawCount: call('web_draw_count'),
    drawGeneration: call('web_draw_generation'),
    changedArea: call('web_changed_area'),
    pictureCount: call('web_picture_count'),
    picturePath: call('web_picture_path', 'string', ['number']),
    soundCount: call('web_sound_count'),
    soundPath: call('web_sound_path', 'string', ['number']),
    takeSounds: call('web_take_sounds'),
    takenSounds: call('web_taken_sounds'),
    loops: call('web_loops'),
    loopCount: call('web_loop_count'),
    storeLoad: call('web_store_load', 'string', ['string']),
    storeChanged: call('web_store_changed'),
    storeBlob: call('web_store_blob', 'string'),
    storeWritten: call('web_store_written', null),
    adBanner: call('web_ad_banner'),
    adInterstitial: call('web_ad_interstitial'),
    closeInterstitial: call('web_ad_close_interstitial', null),
    adVideo: call('web_ad_video'),
    adVideoLeft: call('web_ad_video_left'),
    closeVideo: call('web_ad_close_video', null),
    sceneName: call('web_scene_name', 'string'),
    time: call('web_time'),
    reach: call('web_reach', 'string', ['string']),
    get: call('web_get', 'string', ['string']),
    storeRead: call('web_store_read', 'number', ['string']),
    buttons: call('web_buttons', 'string'),
    tapTarget: call('web_tap_target', 'string', ['number', 'number']),
  };
}

// Typed views on module memory, made afresh when the memory has grown.
function int32s(api, pointer, count) {
  return new Int32Array(api.wasm.HEAPU8.buffer, pointer, count);
}
function float32s(api, pointer, count) {
  return new Float32Array(api.wasm.HEAPU8.buffer, pointer, count);
}

// ---- Content ----

function putFile(api, path, bytes) {
  const at = api.fileBuffer(bytes.length);
  api.wasm.HEAPU8.set(bytes, at);
  api.putFile(path, at, bytes.length);
}

// The build's list of content files (path -> {url, bytes, sent}) and every scene file's text,
// counted on the loading screen.
async function fetchContent(build, screen, trouble) {
  const listed = await fetchBytes(build.files.url, trouble,
                                  counter(screen, build.files.sent, build.files.bytes));
  const { files } = JSON.parse(new TextDecoder().decode(listed));
  const scenes = Object.keys(files).filter((path) => SCENE_FILE.test(path));
  const texts = await Promise.all(scenes.map((path) => fetchBytes(
      files[path].url, trouble, counter(screen, files[path].sent, files[path].bytes))));
  return { files, scenes: new Map(scenes.map((path, i) => [path, texts[i]])) };
}

// The module, made from the wasm bytes the page fetched itself so that they count on the bar.
function makeModule(wasmBytes) {
  return createEscape({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasmBytes, imports).then(({ instance, module }) => receive(instance, module));
      return {};
    },
  });
}

// Scene files go into the module whole; pictures and sounds go in empty, since the scene loader
// only checks that they ship and the page loads them itself.
function putContent(api, { files, scenes }) {
  const empty = new Uint8Array(0);
  for (const path of Object.keys(files)) putFile(api, path, scenes.get(path) ?? empty);
}

// The parsed scene files by scene name, in the index's order, and the one the page starts on: the
// one the address asks for, else the index's start ({"start", "scenes"}), else its first scene (a
// plain map of names to files), as the engine chooses.
function readScenes({ scenes }, asked) {
  const decode = (path) => JSON.parse(new TextDecoder().decode(scenes.get(path)));
  const index = decode('scenes/index.json');
  const files = index.scenes ?? index;
  const byName = new Map(Object.entries(files).map(([name, file]) => [name, decode('scenes/' + file)]));
  const start = asked || (index.scenes ? index.start : undefined) || [...byName.keys()][0];
  return { byName, start };
}

// The bytes the first frame needs: the module, the lists, every scene file, and the start
// scene's pictures.
function firstFrameWeight(build, content, startScene, language) {
  const sent = (path) => content.files[path]?.sent ?? 0;
  // A picture with words comes in the player's language where the content has it so.
  const inLanguage = (path) => {
    const cut = path.lastIndexOf('/');
    const variant = `${path.slice(0, cut)}/${language}/${path.slice(cut + 1)}`;
    return content.files[variant] ? variant : path;
  };
  const media = Object.values(startScene?.pictures ?? {}).map(inLanguage);
  return build.wasm.sent + build.module.sent + build.files.sent +
         [...content.scenes.keys()].reduce((sum, path) => sum + sent(path), 0) +
         [...new Set(media)].reduce((sum, path) => sum + sent(path), 0);
}

// ---- Pictures and sounds ----

// Decodes sounds before the player has touched the page, when no running AudioContext may exist
// yet; an AudioBuffer plays in any context.
const soundDecoder = new OfflineAudioContext(1, 1, 44100);

// Every picture and sound, loaded once by path. The engine's tables grow as scenes load; follow()
// picks up their new entries. A file is loaded either because it is needed now (the start
// scene's, behind the loading bar; a sound of a scene just loaded; a picture being drawn), in
// which case a failure puts up the message with Try again, or ahead of need (the other scenes'
// pictures, during the title and the start), in which case a failure is left for the time it is
// needed. Loads ahead of need go a few at a time in idle moments, so that they never cost the
// game its frames.
class Assets {
  constructor(api, files, trouble, languages) {
    this.api = api;
    this.files = files;
    this.trouble = trouble;
    this.languages = languages; // those the content has words for
    this.byPath = new Map(); // path -> {path, kind, value, ready}
    this.pictures = []; // picture-table index -> entry
    this.sounds = [];
    this.screen = null; // the loading screen while the first scene loads
    this.ahead = new Preloader((load) => load());
    this.missedAhead = 0;
  }

  entry(path) {
    let entry = this.byPath.get(path);
    if (!entry) {
      entry = { path, kind: PICTURE_FILE.test(path) ? 'picture' : 'sound', value: null, ready: null };
      this.byPath.set(path, entry);
    }
    return entry;
  }

  url(path) { return this.files[path]?.url ?? 'content/' + path; }

  // Starts the entry's load unless it has started; the promise settles once it is there.
  fetch(entry) {
    entry.ready ??= this.load(entry, this.trouble).then((value) => { entry.value = value; });
    return entry.ready;
  }

  // A load ahead of need that fails is forgotten, so that the need later loads it afresh.
  fetchAhead(entry) {
    if (entry.ready) return entry.ready;
    const quiet = { wait: () => Promise.reject(new Error('ahead of need')) };
    entry.ready = this.load(entry, quiet).then((value) => { entry.value = value; }, () => {
      entry.ready = null;
      if (this.missedAhead++ === 0) {
        console.warn(`LOADING: ${entry.path} could not be fetched ahead of need; ` +
                     'it and others are fetched again when needed');
      }
    });
    return entry.ready;
  }

  async load(entry, trouble) {
    const file = this.files[entry.path] ?? { bytes: 0, sent: 0 };
    const count = counter(this.screen, file.sent, file.bytes);
    if (entry.kind === 'picture') {
      const image = await fetchPicture(this.url(entry.path), trouble);
      count(file.bytes);
      return image;
    }
    const bytes = await fetchBytes(this.url(entry.path), trouble, count);
    try {
      return await soundDecoder.decodeAudioData(bytes.buffer);
    } catch (error) {
      console.warn(`SOUNDS: content/${entry.path} could not be decoded (${error.message}); it stays silent`);
      return null;
    }
  }

  // The picture of a table index for drawing: null while it loads, which it then starts. After
  // a change of language, the picture of the language before stands in until it has loaded.
  picture(index) {
    const entry = this.pictures[index];
    if (!entry) return null;
    if (!entry.ready) this.fetch(entry);
    return entry.value ?? entry.standIn?.value ?? null;
  }

  // Whether the index's own picture is still to come (nothing or a stand-in shows meanwhile).
  waiting(index) {
    return !this.pictures[index]?.value;
  }

  // After a change of language every index takes the file the module shows for it now; those
  // load as they are drawn, so the pictures on screen come first.
  relink() {
    this.pictures = this.pictures.map((old, i) => {
      const entry = this.entry(this.api.picturePath(i));
      if (entry !== old) entry.standIn = old.value ? old : old.standIn;
      return entry;
    });
  }

  // Takes up the tables' new entries. Sounds load at once, since a clip cannot wait for its
  // first playing, but for the first scene's: no sound plays before the player's first press,
  // so they load after its first frame (startSounds). Pictures load at once only for the first
  // scene, behind the bar. Returns the loads started.
  follow(firstScene = false) {
    const waits = [];
    const added = [];
    for (let i = this.pictures.length; i < this.api.pictureCount(); ++i) {
      this.pictures.push(this.entry(this.api.picturePath(i)));
      if (firstScene) waits.push(this.fetch(this.pictures[i]));
      else added.push(this.pictures[i]);
    }
    // A later scene's pictures are decoded in idle moments, so that its views and its
    // animations find them ready; the first view's were decoded during the scene before.
    if (added.length) this.ahead.add(added.map((entry) => () => this.fetchAhead(entry)));
    for (let i = this.sounds.length; i < this.api.soundCount(); ++i) {
      this.sounds.push(this.entry(this.api.soundPath(i)));
      if (!firstScene) waits.push(this.fetch(this.sounds[i]));
    }
    return waits;
  }

  startSounds() {
    for (const entry of this.sounds) if (!entry.ready) this.fetch(entry);
  }

  // Ahead of need: every other scene's first view, decoded, so that it is drawn when shown; then
  // the bytes of every other picture and sound, which the browser keeps (and the service worker),
  // so that they come at once when needed. Decoding runs on the page's own thread, so only
  // what a first view shows is decoded ahead. Resolves when all have been tried.
  loadAhead(scenes, current) {
    const others = [...scenes].filter(([name]) => name !== current).map(([, scene]) => scene);
    const firstViews = others.flatMap((scene) => picturesByNeed(scene).first);
    // Of the pictures that hold words, only those of the player's language.
    const ownLanguage = (path) => [null, this.api.language()].includes(variantLanguage(path, this.languages));
    const media = Object.keys(this.files).filter((path) =>
      (PICTURE_FILE.test(path) || SOUND_FILE.test(path)) && ownLanguage(path));
    const bytesOnly = [...new Set(media)].filter((path) => !firstViews.includes(path));
    return this.ahead.add([...firstViews.map((path) => () => this.fetchAhead(this.entry(path))),
                           ...bytesOnly.map((path) => () => fetchQuietly(this.url(path)))]);
  }
}

// The pictures that only mark tappable places, which the player may turn off.
async function loadMarks(url) {
  try {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    return new Set((await response.json()).pictures);
  } catch (error) {
    console.warn(`PICTURES: ${error.message}; the corner marks cannot be turned off`);
    return new Set();
  }
}

// ---- Store ----

// The game's progress under one localStorage key. Writes go to the module's memory; the blob is
// written at most once a second while it changed, and whenever the page is hidden or left. When
// storage throws, play goes on in memory and the notice says that progress will not be kept.
class PageStore {
  constructor(api) {
    this.api = api;
    this.storage = null;
    this.lastWrite = -Infinity;
  }

  open() {
    let blob = null;
    try {
      this.storage = window.localStorage;
      blob = this.storage.getItem(STORE_KEY);
    } catch (error) {
      this.giveUp('cannot be read', error);
      return;
    }
    if (blob === null) return;
    const problem = this.api.storeLoad(blob);
    if (problem) this.setAside(blob, problem);
  }

  setAside(blob, problem) {
    try {
      this.storage.setItem(STORE_ASIDE_KEY, blob);
      this.storage.removeItem(STORE_KEY);
      console.warn(`STORE: localStorage "${STORE_KEY}": ${problem}; kept it as ` +
                   `"${STORE_ASIDE_KEY}", starting with empty progress`);
    } catch (error) {
      this.giveUp('cannot set an unreadable blob aside', error);
    }
  }

  tick(now) {
    if (this.storage && now - this.lastWrite >= SAVE_INTERVAL_MS && this.api.storeChanged()) {
      this.write(now);
    }
  }

  flush() {
    if (this.storage && this.api.storeChanged()) this.write(performance.now());
  }

  write(now) {
    this.lastWrite = now;
    try {
      this.storage.setItem(STORE_KEY, this.api.storeBlob());
      this.api.storeWritten();
    } catch (error) {
      this.giveUp('cannot be written', error);
    }
  }

  // Another tab takes the game: what is unsaved is written now, and nothing more after it.
  handOver() {
    this.flush();
    this.storage = null;
  }

  giveUp(what, error) {
    this.storage = null;
    page.notice.hidden = false;
    console.warn(`STORE: site storage ${what} (${error.name}); playing on without keeping progress`);
  }
}

// ---- Drawing ----

// The canvas keeps the scene's portrait reference resolution, scaled to fit the window (the
// stage's shape is set in page.css, so the page does not move when the game starts) and drawn
// at the device's pixel ratio, but with no more pixels than the reference resolution itself: the
// pictures are drawn for it, a phone's eye sees no difference beyond it, and every frame that
// paints pays for each pixel (a 412-point phone at 2.625 gets 721 rather than 1082 across). The
// page's black background letterboxes it.
//
// A frame paints only when something on screen changed: the engine's display list (its
// generation moved on), the canvas size, or a picture that arrived. Then it paints only the
// area where the engine's list changed and the arrived pictures lie, unless that is most of
// the screen.
class Screen {
  constructor(api, assets) {
    this.api = api;
    this.assets = assets;
    this.context = page.canvas.getContext('2d', { alpha: false });
    this.fitted = '';
    this.width = 0;
    this.height = 0;
    this.tinted = new Map();
    this.rasters = new Rasters();
    this.sx = 1; // canvas pixels per reference unit, across and down
    this.sy = 1;
    this.drawnGeneration = null; // the engine's display generation on the canvas; null: none
    this.missing = new Set(); // pictures left out of the last paint because they were loading
    this.hiddenMarks = null; // the corner marks' picture paths while the player has them off
  }

  // Leaves the corner marks of tappable places out of the paint (a set of picture paths), or
  // paints them again (null); the whole screen is painted anew.
  hideMarks(paths) {
    this.hiddenMarks = paths;
    this.drawnGeneration = null;
  }

  isHidden(picture) {
    return this.hiddenMarks !== null && this.hiddenMarks.has(this.assets.pictures[picture]?.path);
  }

  // Sizes the canvas for the window; true when it had to change (which clears it).
  fit() {
    const width = this.api.screenWidth(), height = this.api.screenHeight();
    const key = `${width}x${height}@${window.innerWidth}x${window.innerHeight}*` +
                `${window.devicePixelRatio}`;
    if (key === this.fitted) return false;
    this.fitted = key;
    this.width = width;
    this.height = height;
    const shape = String(width / height); // page.css has the scenes' 720 × 1280 already
    if (page.stage.style.getPropertyValue('--shape') !== shape) {
      page.stage.style.setProperty('--shape', shape);
    }
    const box = page.stage.getBoundingClientRect();
    const ratio = Math.min(window.devicePixelRatio || 1, width / box.width);
    page.canvas.width = Math.max(1, Math.round(box.width * ratio));
    page.canvas.height = Math.max(1, Math.round(box.height * ratio));
    return true;
  }

  // Where a reference point lies in the window, and back.
  toClient(x, y) {
    const box = page.canvas.getBoundingClientRect();
    return { x: box.left + (x * box.width) / this.width, y: box.top + (y * box.height) / this.height };
  }
  fromClient(clientX, clientY) {
    const box = page.canvas.getBoundingClientRect();
    return { x: ((clientX - box.left) * this.width) / box.width,
             y: ((clientY - box.top) * this.height) / box.height };
  }

  // Whether the view on screen still waits for a picture that is loading: it then takes no taps.
  waitsForPictures() {
    return this.missing.size > 0;
  }

  // After each engine frame: paints what changed, if anything did.
  draw() {
    const generation = this.api.drawGeneration();
    const resized = this.fit();
    // An idle frame ends here: nothing moved and no picture is awaited.
    if (!resized && generation === this.drawnGeneration && this.missing.size === 0) return;
    const list = this.list();
    const arrived = this.arrivedArea(list);
    const followsOn = this.drawnGeneration !== null && generation - this.drawnGeneration <= 1;
    if (!resized && generation === this.drawnGeneration && !arrived) return;
    let area = null; // what to paint in reference units; null: everything
    if (!resized && followsOn) {
      area = generation === this.drawnGeneration ? arrived : unite(this.changedArea(), arrived);
    }
    this.drawnGeneration = generation;
    this.paint(this.context, list, area);
    page.splash.hidden = true;
  }

  // A picture's cached rasters and tints were made of what stood in for it before it arrived.
  forget(picture) {
    for (const key of this.tinted.keys()) if (key.startsWith(`${picture}:`)) this.tinted.delete(key);
    this.rasters.forget(picture);
  }

  // After a change of language the pictures' files changed under their indices: paint
  // everything afresh, with nothing cached from before.
  relinked() {
    this.tinted.clear();
    this.rasters.clear();
    this.drawnGeneration = null;
  }

  // For tests: how many pixels of the canvas differ from the whole list painted afresh.
  pixelsUnlikeWhole() {
    const copy = document.createElement('canvas');
    copy.width = page.canvas.width;
    copy.height = page.canvas.height;
    const fresh = copy.getContext('2d', { alpha: false });
    this.paint(fresh, this.list(), null);
    const a = this.context.getImageData(0, 0, copy.width, copy.height).data;
    const b = fresh.getImageData(0, 0, copy.width, copy.height).data;
    let unlike = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 6) {
        ++unlike;
      }
    }
    return unlike;
  }

  list() {
    const count = this.api.drawCount();
    const pointer = this.api.drawList();
    return { count, numbers: float32s(this.api, pointer, count * DRAW_FIELDS),
             pictures: int32s(this.api, pointer, count * DRAW_FIELDS) };
  }

  changedArea() {
    const [x, y, w, h] = float32s(this.api, this.api.changedArea(), 4);
    return w > 0 && h > 0 ? { x, y, w, h } : null;
  }

  // Where the pictures that were loading at the last paint and have arrived since are drawn.
  arrivedArea({ count, numbers, pictures }) {
    let area = null;
    for (const picture of this.missing) {
      if (this.assets.waiting(picture)) continue;
      this.missing.delete(picture);
      this.forget(picture);
      for (let at = 0; at < count * DRAW_FIELDS; at += DRAW_FIELDS) {
        if (pictures[at] === picture) area = unite(area, paintedRect(numbers, at));
      }
    }
    return area;
  }

  paint(ctx, { count, numbers, pictures }, area) {
    const canvas = ctx.canvas;
    const sx = canvas.width / this.width, sy = canvas.height / this.height;
    this.sx = sx;
    this.sy = sy;
    // The area in whole device pixels, one more on each side for the pictures' smoothed edges.
    let box = { x: 0, y: 0, w: canvas.width, h: canvas.height };
    if (area) {
      const left = Math.max(0, Math.floor(area.x * sx) - 1);
      const top = Math.max(0, Math.floor(area.y * sy) - 1);
      const right = Math.min(canvas.width, Math.ceil((area.x + area.w) * sx) + 1);
      const bottom = Math.min(canvas.height, Math.ceil((area.y + area.h) * sy) + 1);
      const part = { x: left, y: top, w: right - left, h: bottom - top };
      if (part.w * part.h < PARTIAL_PAINT_SHARE * canvas.width * canvas.height) box = part;
    }
    const whole = box.w === canvas.width && box.h === canvas.height;
    const within = { x: box.x / sx, y: box.y / sy, w: box.w / sx, h: box.h / sy };
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    if (!whole) {
      ctx.beginPath();
      ctx.rect(box.x, box.y, box.w, box.h);
      ctx.clip();
    }
    ctx.fillStyle = '#000';
    ctx.fillRect(box.x, box.y, box.w, box.h);
    ctx.setTransform(sx, 0, 0, sy, 0, 0);
    let clip = null; // the clip rectangle in force, as its offset in the list
    for (let at = 0; at < count * DRAW_FIELDS; at += DRAW_FIELDS) {
      if (!whole && !overlaps(paintedRect(numbers, at), within)) continue;
      if (this.isHidden(pictures[at])) continue;
      if (clip === null || !sameClip(numbers, clip, at)) {
        if (clip !== null) ctx.restore();
        ctx.save();
        ctx.beginPath();
        ctx.rect(numbers[at + 9], numbers[at + 10], numbers[at + 11], numbers[at + 12]);
        ctx.clip();
        clip = at;
      }
      this.drawOne(ctx, pictures[at], numbers, at);
    }
    if (clip !== null) ctx.restore();
    ctx.restore();
  }

  drawOne(ctx, picture, n, at) {
    const x = n[at + 1], y = n[at + 2], w = n[at + 3], h = n[at + 4];
    const r = n[at + 5], g = n[at + 6], b = n[at + 7];
    ctx.globalAlpha = n[at + 8];
    if (picture < 0) {
      ctx.fillStyle = `rgb(${255 * r}, ${255 * g}, ${255 * b})`;
      ctx.fillRect(x, y, w, h);
      return;
    }
    const image = this.assets.picture(picture);
    if (this.assets.waiting(picture)) this.missing.add(picture);
    if (!image) return;
    const isWhite = r === 1 && g === 1 && b === 1;
    if (!isWhite) {
      ctx.drawImage(this.tint(picture, image, r, g, b), x, y, w, h);
      return;
    }
    // Copied whole pixel for whole pixel from its ready bitmap, on the device's pixel grid.
    const { sx, sy } = this;
    const raster = this.rasters.get(picture, image, Math.round(w * sx), Math.round(h * sy));
    if (!raster) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(raster, Math.round(x * sx), Math.round(y * sy));
    ctx.setTransform(sx, 0, 0, sy, 0, 0);
  }

  // A picture multiplied by a colour, as the engine's image colour means; kept per colour.
  tint(picture, image, r, g, b) {
    const key = `${picture}:${r}:${g}:${b}`;
    let canvas = this.tinted.get(key);
    if (!canvas) {
      canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth || 256;
      canvas.height = image.naturalHeight || 256;
      const ctx = canvas.getContext('2d');
      ctx.drawImage(image, 0, 0, canvas.width, canvas.height);
      ctx.globalCompositeOperation = 'multiply';
      ctx.fillStyle = `rgb(${255 * r}, ${255 * g}, ${255 * b})`;
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.globalCompositeOperation = 'destination-in';
      ctx.drawImage(image, 0, 0, canvas.width, canvas.height);
      this.tinted.set(key, canvas);
    }
    return canvas;
  }
}

// Pictures rasterized once at the size in canvas pixels they are drawn at. Drawing an SVG picture
// renders it afresh each time, several milliseconds for a view on a fast machine; copying a
// ready bitmap costs a fraction of that. The most recently drawn are kept within
// RASTER_CACHE_BYTES, the least recently drawn go first.
class Rasters {
  constructor() {
    this.byKey = new Map(); // "picture@WxH" -> canvas, least recently drawn first
    this.bytes = 0;
  }

  get(picture, image, width, height) {
    if (width <= 0 || height <= 0) return null;
    const key = `${picture}@${width}x${height}`;
    let raster = this.byKey.get(key);
    if (raster) {
      this.byKey.delete(key);
    } else {
      raster = document.createElement('canvas');
      raster.width = width;
      raster.height = height;
      raster.getContext('2d').drawImage(image, 0, 0, width, height);
      this.bytes += 4 * width * height;
    }
    this.byKey.set(key, raster);
    for (const [oldest, old] of this.byKey) {
      if (this.bytes <= RASTER_CACHE_BYTES || old === raster) break;
      this.byKey.delete(oldest);
      this.bytes -= 4 * old.width * old.height;
    }
    return raster;
  }

  forget(picture) {
    for (const [key, raster] of this.byKey) {
      if (!key.startsWith(`${picture}@`)) continue;
      this.byKey.delete(key);
      this.bytes -= 4 * raster.width * raster.height;
    }
  }

  clear() {
    this.byKey.clear();
    this.bytes = 0;
  }
}

// A command's picture rectangle cut by its clip rectangle.
function paintedRect(n, at) {
  const left = Math.max(n[at + 1], n[at + 9]), top = Math.max(n[at + 2], n[at + 10]);
  const right = Math.min(n[at + 1] + n[at + 3], n[at + 9] + n[at + 11]);
  const bottom = Math.min(n[at + 2] + n[at + 4], n[at + 10] + n[at + 12]);
  return { x: left, y: top, w: Math.max(0, right - left), h: Math.max(0, bottom - top) };
}

function overlaps(a, b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The smallest rectangle holding both; null stands for none.
function unite(a, b) {
  if (!a || !b) return a ?? b;
  const x = Math.min(a.x, b.x), y = Math.min(a.y, b.y);
  return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
}

function sameClip(n, a, b) {
  return n[a + 9] === n[b + 9] && n[a + 10] === n[b + 10] && n[a + 11] === n[b + 11] &&
         n[a + 12] === n[b + 12];
}

// ---- Sound ----

// One-shot clips and the looping music through WebAudio. Browsers let an AudioContext run only
// after a user gesture, so it is made (or resumed) on the first press, by pointer or key; until
// then the page is silent. Loops are the music and one-shots the effects, each through a gain at
// the page's volume for it.
class Sound {
  constructor(api, assets, settings) {
    this.api = api;
    this.assets = assets;
    this.settings = settings;
    this.context = null;
    this.gains = null; // {music, effects}, made with the context
    this.looping = new Map(); // sound-table index -> playing source
    this.sounding = new Map(); // sound-table index -> the one-shot source last started
  }

  unlock() {
    if (!this.context) {
      this.context = new AudioContext();
      this.gains = { music: this.context.createGain(), effects: this.context.createGain() };
      for (const gain of Object.values(this.gains)) gain.connect(this.context.destination);
      this.settings.onChange(() => this.followVolumes());
    }
    if (this.context.state === 'suspended') this.context.resume();
  }

  followVolumes() {
    for (const [name, gain] of Object.entries(this.gains)) gain.gain.value = this.settings.get(name);
  }

  pause() { if (this.context) this.context.suspend(); }
  resume() { if (this.context) this.context.resume(); }

  start(index, loop) {
    const buffer = this.assets.sounds[index]?.value;
    if (!buffer || !this.context) return null;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(loop ? this.gains.music : this.gains.effects);
    source.start();
    return source;
  }

  // A one-shot clip played again while it still sounds from an earlier frame starts over instead
  // of sounding twice over itself (the title's tune under repeated taps); within one frame each
  // play is heard, as the game asks.
  playOnce(index, earlier) {
    if (earlier.has(index)) {
      earlier.get(index).stop();
      earlier.delete(index);
    }
    const source = this.start(index, false);
    if (!source) return;
    this.sounding.set(index, source);
    source.onended = () => { if (this.sounding.get(index) === source) this.sounding.delete(index); };
  }

  // After each frame: the clips played during it, and the loops that should sound now.
  update() {
    const played = this.api.takeSounds();
    if (played > 0) {
      const earlier = new Map(this.sounding);
      for (const index of int32s(this.api, this.api.takenSounds(), played)) this.playOnce(index, earlier);
    }
    const wanted = int32s(this.api, this.api.loops(), this.api.loopCount());
    for (const [index, source] of this.looping) {
      if (!wanted.includes(index)) {
        source.stop();
        this.looping.delete(index);
      }
    }
    for (const index of wanted) {
      if (this.looping.has(index)) continue;
      const source = this.start(index, true);
      if (source) this.looping.set(index, source);
    }
  }
}

// ---- Input ----

// Pointer events cover mouse, pen and touch alike, so a press is one pointerdown and never a
// touch plus an emulated mouse click. Keys are access.js's.
// A tap that reaches no button but lies within a small button's place grown to the least tap
// size presses that button at its middle; a tap that reaches nothing at all shows a ripple where
// the finger was, so the player sees it taken.
function listenForPointer(screen, tapAt, resolveTap, viewMark) {
  page.canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    event.preventDefault();
    const at = screen.fromClient(event.clientX, event.clientY);
    if (screen.waitsForPictures()) {
      viewMark.hold(at); // a view takes taps once it is drawn
      return;
    }
    const target = resolveTap(at);
    if (target.grown) {
      tapAt(target.grown);
      return;
    }
    if (!target.name) showRipple(event.clientX, event.clientY);
    tapAt(at);
  });
}

// Where a tap at a reference point goes: {name} of the button it presses ("" for none) and, when
// it goes there only through the button's grown place, {grown}, the button's middle.
function tapResolver(api, screen, mirror) {
  return (at) => {
    const name = api.tapTarget(at.x, at.y);
    if (name) return { name };
    const least = (GROWN_TAP_PX * screen.width) / page.canvas.getBoundingClientRect().width;
    const button = grownTarget(at, mirror.shown, least);
    if (!button) return { name: '' };
    const [x, y, w, h] = button.rect;
    return { name: button.name, grown: { x: x + w / 2, y: y + h / 2 } };
  };
}

function showRipple(clientX, clientY) {
  const box = page.stage.getBoundingClientRect();
  const ripple = document.createElement('div');
  ripple.className = 'ripple';
  ripple.style.left = `${clientX - box.left}px`;
  ripple.style.top = `${clientY - box.top}px`;
  ripple.addEventListener('animationend', () => ripple.remove());
  page.stage.append(ripple);
}

// Keys go to the game only when a tap could: not while an ad screen, a panel or a notice covers
// it (the mirrored buttons let the pointer through).
function aTapWouldReachTheGame() {
  const r = page.canvas.getBoundingClientRect();
  return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === page.canvas;
}

// ---- Ads ----

// While an ad screen is up the game's buttons are out of reach and its own button has the focus.
class AdScreens {
  constructor(api, mirror) {
    this.api = api;
    this.mirror = mirror;
    this.shown = '';
    // The closed ad leaves the screen at once, so that a key pressed right after reaches the game.
    page.interstitialClose.addEventListener('click', () => {
      api.closeInterstitial();
      page.interstitial.hidden = true;
      mirror.blocked = false;
    });
    page.videoClose.addEventListener('click', () => api.closeVideo());
  }

  update() {
    const video = this.api.adVideo(); // 0 none, 1 playing, 2 played
    const left = video === 1 ? Math.ceil(this.api.adVideoLeft()) : 0;
    const state = `${this.api.adBanner()}${this.api.adInterstitial()}${video}:${left}`;
    if (state === this.shown) return;
    this.shown = state;
    page.banner.hidden = !this.api.adBanner();
    page.interstitial.hidden = !this.api.adInterstitial();
    page.video.hidden = video === 0;
    page.videoClose.hidden = video !== 2;
    page.videoLeft.textContent = video === 2 ? words.say('page.reward_earned')
      : words.say('page.reward_in', { seconds: left });
    this.mirror.blocked = this.up;
    const close = [page.interstitialClose, page.videoClose].find((button) =>
      !button.hidden && !button.parentElement.hidden);
    close?.focus();
  }

  get up() { return !page.interstitial.hidden || !page.video.hidden; }
}

// ---- The frame loop ----

// A plain screen that says what went wrong and offers a reload; the details go to the console
// and into a closed box beneath, for a report.
function fail(what, error) {
  page.fatalTitle.textContent = what;
  page.fatalDetails.textContent = String(error);
  page.fatal.hidden = false;
  page.loading.hidden = true;
  page.fatalReload.focus();
  console.error(`GAME: ${what}: ${error}`);
}

// Follows the game's language switch: keeps the choice in the settings, shows the pictures of
// the new language and puts the page's words in it. Progress and the view are the module's and
// stay as they are.
class LanguageFollower {
  constructor(api, assets, screen, settings) {
    this.api = api;
    this.assets = assets;
    this.screen = screen;
    this.settings = settings;
    this.seen = api.languageChanges();
  }

  update() {
    const changes = this.api.languageChanges();
    if (changes === this.seen) return;
    this.seen = changes;
    const language = this.api.language();
    this.settings.set('language', language);
    this.assets.relink();
    this.screen.relinked();
    words.use(language);
  }
}

function runFrames(api, parts) {
  const { screen, sound, ads, store, stats, overlays, mirror, language } = parts;
  let last = null;
  let running = true;
  const frame = (now) => {
    if (!running) return;
    const dt = last === null ? FIRST_FRAME_SECONDS : Math.min((now - last) / 1000, MAX_FRAME_SECONDS);
    last = now;
    try {
      const started = performance.now();
      api.frame(dt);
      stats.record(performance.now() - started);
      parts.assets.follow();
      language.update();
      screen.draw();
      const held = parts.viewMark.set(screen.waitsForPictures());
      if (held) api.tap(held.x, held.y);
      mirror.update(screen);
      sound.update();
      ads.update();
      for (const overlay of overlays) overlay.update();
      store.tick(now);
    } catch (error) {
      fail(words.say('page.fatal.stopped'), error);
      return;
    }
    requestAnimationFrame(frame);
  };
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      store.flush();
      sound.pause();
    } else if (running) {
      last = null; // the time spent hidden does not count as one long frame
      sound.resume();
    }
  });
  window.addEventListener('pagehide', () => store.flush());
  requestAnimationFrame(frame);
  return { stop: () => { running = false; } };
}

// ---- The test hook ----

// Read-only views for the browser tests and the measurements.
class FrameStats {
  constructor() {
    this.count = 0;
    this.times = []; // milliseconds of the last engine frames
    this.firstFrameAt = null; // milliseconds since navigation
  }
  record(milliseconds) {
    if (this.count++ === 0) this.firstFrameAt = performance.now();
    if (this.times.length === FRAME_TIMES_KEPT) this.times.shift();
    this.times.push(milliseconds);
  }
}

// How far, in CSS pixels, taps through the middle of each mirrored button reach it, across and
// down, on the canvas: its tap target's size, its own place or its place grown to the least tap
// size, less what a neighbour takes.
function tapSizes(screen, mirror, resolveTap) {
  const step = screen.width / page.canvas.getBoundingClientRect().width; // one CSS pixel
  const onCanvas = ({ x, y }) => x >= 0 && x <= screen.width && y >= 0 && y <= screen.height;
  const reach = (button, dx, dy) => {
    const [x, y, w, h] = button.rect;
    const at = (n) => ({ x: x + w / 2 + n * dx * step, y: y + h / 2 + n * dy * step });
    let n = 0;
    while (onCanvas(at(n + 1)) && resolveTap(at(n + 1)).name === button.name) ++n;
    return n;
  };
  return mirror.shown.map((button) => ({
    name: button.name,
    width: 1 + reach(button, -1, 0) + reach(button, 1, 0),
    height: 1 + reach(button, 0, -1) + reach(button, 0, 1),
  }));
}

function exposeForTests(api, screen, stats, measure) {
  window.escapeDebug = Object.freeze({
    scene: () => api.sceneName(),
    get: (path) => api.get(path),
    buttons: () => JSON.parse(api.buttons()),
    store: (key) => api.storeRead(key),
    frames: () => stats.count,
    time: () => api.time(),
    // A view still loading its pictures takes no taps: reach() says so first.
    reach: (name) => (screen.waitsForPictures() ? 'the view is still loading its pictures'
                                                : api.reach(name)),
    loading: () => screen.waitsForPictures(),
    language: () => api.language(),
    firstFrameAt: () => stats.firstFrameAt,
    frameTimes: () => stats.times.slice(),
    toClient: (x, y) => screen.toClient(x, y),
    pixelsUnlikeWhole: () => screen.pixelsUnlikeWhole(),
    tapSizes: measure,
  });
}

// ---- Start ----

const pageLoaded = () => new Promise((resolve) => {
  if (document.readyState === 'complete') resolve();
  else window.addEventListener('load', resolve, { once: true });
});

async function start() {
  const params = new URLSearchParams(window.location.search);
  const build = readBuild();
  const trouble = new Trouble();
  const screen = new LoadingScreen(build.wasm.sent + build.module.sent + build.files.sent + build.startSent);
  screen.add(build.module.sent); // the glue came with this script
  screen.say('Loading the game');
  const [wasmBytes, content] = await Promise.all([
    fetchBytes(build.wasm.url, trouble, counter(screen, build.wasm.sent, build.wasm.bytes)),
    fetchContent(build, screen, trouble),
  ]);
  const scenes = readScenes(content, params.get('scene'));
  // The first visit takes the language from the browser; later ones keep the player's choice.
  // The page's words come first, for whatever the page says next.
  const settings = new Settings();
  const languages = languagesIn(Object.keys(content.files));
  const language = chooseLanguage(settings.get('language'), navigator.languages, languages);
  if (settings.get('language') !== language) settings.set('language', language);
  screen.expect(firstFrameWeight(build, content, scenes.byName.get(scenes.start), language));
  words.locate = (path) => content.files[path]?.url ?? 'content/' + path;
  await words.use(language);
  const tab = new OneTab();
  if (!(await tab.claim())) return; // the game is open in another tab, as the page now says
  const api = bindModule(await makeModule(wasmBytes));
  putContent(api, content);
  const store = new PageStore(api);
  store.open();
  const faults = api.init(params.get('scene') ?? '', params.get('ads') ?? '', language);
  if (faults) {
    fail(words.say('page.fatal.start'), faults);
    return;
  }
  const assets = new Assets(api, content.files, trouble, languages);
  const view = new Screen(api, assets);
  const sound = new Sound(api, assets, settings);
  const stats = new FrameStats();
  screen.say('Loading the pictures');
  assets.screen = screen;
  const [english, stages, marks] = await Promise.all([loadTexts(words.locate('text/en.json')),
    loadStages(words.locate('design/hint_stages.json')), loadMarks(words.locate('game/marks.json')),
    Promise.all(assets.follow(true))]);
  assets.screen = null;
  screen.done();
  // A button's or a view's words in the player's language, else in English.
  const textOf = (id) => words.table[id] || english[id] || '';
  const tapAt = ({ x, y }) => {
    sound.unlock();
    api.tap(x, y);
  };
  const mirror = new ButtonMirror(api, textOf, tapAt);
  const ads = new AdScreens(api, mirror);
  const resolveTap = tapResolver(api, view, mirror);
  exposeForTests(api, view, stats, () => tapSizes(view, mirror, resolveTap));
  settings.onChange(() => view.hideMarks(settings.get('brackets') ? null : marks));
  const viewMark = new ViewLoadingMark();
  const settingsPanel = new SettingsPanel(api, settings, () => view);
  const follower = new LanguageFollower(api, assets, view, settings);
  listenForPointer(view, tapAt, resolveTap, viewMark);
  listenForKeys(mirror, () => !aTapWouldReachTheGame() || view.waitsForPictures());
  // What the page adds over the game after each frame: its own buttons and what it says.
  const overlays = [settingsPanel, new WhereIAmButton(api, stages, () => view),
    new Announcer(api, textOf)];
  const frames = runFrames(api, { assets, screen: view, sound, ads, store, stats, overlays, mirror,
                                  language: follower, viewMark });
  tab.whenTaken(() => {
    store.handOver();
    frames.stop();
    sound.pause();
  });
  assets.startSounds();
  // Pictures asked for before the page's load event would hold it back, and with it the
  // browser's look for a newer build.
  await pageLoaded();
  keepForOffline(assets.loadAhead(scenes.byName, scenes.start));
}

start().catch((error) => fail(words.say('page.fatal.start'), error));
