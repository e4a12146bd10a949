// How the page gets its files: where this build's files are (the build's own list in index.html),
// the loading screen that counts the bytes the first frame needs and says what it is doing, the
// message with a retry when a file cannot be had, the order in which a scene's pictures are
// fetched ahead of need, the mark over a view whose pictures are still coming, and the service
// worker that keeps the game for playing offline.
//
// Sections: the build · the loading screen · files that cannot be had · fetching · pictures ahead
// of need · the view's loading mark · offline play.

const KB = 1024;
const PICTURES_AT_ONCE = 4; // enough to fill a slow link's round trips, few enough to keep frames
const IDLE_WAIT_MS = 500;
const HELD_TAP_MS = 1000;

const element = (id) => document.getElementById(id);

// ---- The build ----

// {build, files, wasm, module: {url, bytes, sent}, start, startSent}: `bytes` is a file's size,
// `sent` what it weighs on the wire (its smallest compressed twin); `start` is the scene the page
// starts on when the address names none, `startSent` the weight of the scene files and of that
// scene's pictures and sounds.
export function readBuild() {
  return JSON.parse(element('build').textContent);
}

// ---- The loading screen ----

// The bar and its words count bytes on the wire: each file adds its weight when it is first
// asked for, and what has arrived of it as it arrives.
export class LoadingScreen {
  constructor(expectedBytes) {
    this.box = element('loading');
    this.track = element('loading-track');
    this.bar = element('loading-bar');
    this.words = element('loading-words');
    this.expected = expectedBytes;
    this.arrived = 0;
    this.doing = 'Loading the game';
    this.show();
  }

  // The bytes in all, once the start scene is known; before that an estimate from the build.
  expect(bytes) {
    this.expected = bytes;
    this.show();
  }

  add(bytes) {
    this.arrived += bytes;
    this.show();
  }

  say(doing) {
    this.doing = doing;
    this.show();
  }

  show() {
    const share = Math.min(1, this.arrived / Math.max(1, this.expected));
    this.bar.style.width = `${(100 * share).toFixed(1)}%`;
    this.track.setAttribute('aria-valuenow', String(Math.round(100 * share)));
    this.words.textContent = `${this.doing}… ${Math.round(this.arrived / KB)} of ` +
                             `${Math.max(1, Math.round(this.expected / KB))} KB`;
  }

  done() {
    this.box.hidden = true;
  }
}

// ---- Files that cannot be had ----

// One message for every file that failed, with one Try again for all of them: the loads that
// wait on it start again when the player presses it. The console hears once per address.
export class Trouble {
  constructor() {
    this.box = element('trouble');
    this.words = element('trouble-words');
    this.waiting = null; // the promise the failed loads wait on, while the message is up
    this.told = new Set();
    element('trouble-retry').addEventListener('click', () => this.retry());
  }

  // Resolves when the player asks to try again.
  async wait(url, reason) {
    if (!this.told.has(url)) {
      this.told.add(url);
      console.warn(`LOADING: ${url} could not be had (${reason}); waiting for Try again`);
    }
    if (!this.waiting) {
      this.waiting = new Promise((resolve) => { this.release = resolve; });
      this.words.textContent = navigator.onLine === false
        ? 'You are offline, and part of the game is not on this device yet. Connect to the ' +
          'network, then try again.'
        : 'Part of the game could not be loaded. Check the connection, then try again.';
      this.box.hidden = false;
      element('trouble-retry').focus();
    }
    return this.waiting;
  }

  get shown() { return this.waiting !== null; }

  retry() {
    this.box.hidden = true;
    const release = this.release;
    this.waiting = null;
    release?.();
  }
}

// ---- Fetching ----

// A file's bytes; while it cannot be had, the message is up and the fetch is tried again on each
// Try again. `onBytes` hears what arrives (decoded bytes), as it arrives.
export async function fetchBytes(url, trouble, onBytes = () => {}) {
  for (;;) {
    try {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      const chunks = [];
      let length = 0;
      const reader = response.body.getReader();
      for (let part = await reader.read(); !part.done; part = await reader.read()) {
        chunks.push(part.value);
        length += part.value.length;
        onBytes(part.value.length);
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      return bytes;
    } catch (error) {
      await trouble.wait(url, error.message);
    }
  }
}

// Counts a file's arrival on the loading screen by its weight on the wire: `rawBytes` decoded
// bytes arrive for `sent` sent. The function returned hears each part's decoded bytes.
export function counter(screen, sent, rawBytes) {
  let arrived = 0;
  let counted = 0;
  return (bytes) => {
    arrived += bytes;
    const share = Math.min(sent, Math.round((sent * arrived) / Math.max(1, rawBytes)));
    screen?.add(share - counted);
    counted = share;
  };
}

// A file's bytes fetched ahead of need, for the browser and the service worker to keep; a failure
// is left for the time the file is needed.
export const fetchQuietly = (url) =>
  fetch(url).then((response) => response.arrayBuffer()).catch(() => {});

// A picture, decoded: an Image once it is drawable. While it cannot be had, the message is up.
export async function fetchPicture(url, trouble) {
  for (;;) {
    const image = new Image();
    image.src = url;
    try {
      await image.decode();
      return image;
    } catch {
      await trouble.wait(url, 'no picture');
    }
  }
}

// ---- Pictures ahead of need ----

// A scene's picture files: `first`, those drawn where the scene file places its objects (what its
// first view shows), and `rest`, the others in the file's order. Positions are relative to the
// parent's centre, scaled by the parents; hidden objects and what a clip rectangle cuts away are
// not drawn.
export function picturesByNeed(scene) {
  const [width, height] = scene.resolution ?? [720, 1280];
  const first = [];
  const visit = (object, x, y, scale, clip) => {
    if (object.active === false) return;
    const [dx = 0, dy = 0] = object.position ?? [];
    const s = scale * (object.scale ?? 1);
    const cx = x + dx * scale, cy = y + dy * scale;
    const [w = 0, h = 0] = object.size ?? [];
    const box = [cx - (w * s) / 2, cy - (h * s) / 2, cx + (w * s) / 2, cy + (h * s) / 2];
    const inside = [Math.max(box[0], clip[0]), Math.max(box[1], clip[1]),
                    Math.min(box[2], clip[2]), Math.min(box[3], clip[3])];
    const seen = inside[0] < inside[2] && inside[1] < inside[3];
    const picture = typeof object.image === 'string' ? object.image : object.image?.picture;
    if (picture && seen) first.push(picture);
    const under = object.clip ? inside : clip;
    for (const child of object.children ?? []) visit(child, cx, cy, s, under);
  };
  for (const object of scene.objects ?? []) {
    visit(object, 0, 0, 1, [-width / 2, -height / 2, width / 2, height / 2]);
  }
  const paths = scene.pictures ?? {};
  const firstPaths = new Set(first.filter((name) => paths[name]).map((name) => paths[name]));
  return { first: [...firstPaths], rest: [...new Set(Object.values(paths))].filter((p) => !firstPaths.has(p)) };
}

// Runs loads a few at a time, each begun when the page is idle (a picture is parsed on the page's
// own thread, so a burst would cost frames); later calls to `add` queue behind earlier ones.
export class Preloader {
  constructor(load) {
    this.load = load;
    this.queue = [];
    this.running = 0;
  }

  // Resolves when every item given has been tried.
  add(items) {
    const tried = items.map((item) => new Promise((done) => this.queue.push({ item, done })));
    this.pump();
    return Promise.all(tried);
  }

  pump() {
    while (this.running < PICTURES_AT_ONCE && this.queue.length) {
      const { item, done } = this.queue.shift();
      ++this.running;
      idle().then(() => this.load(item)).catch(() => {}).finally(() => {
        --this.running;
        done();
        this.pump();
      });
    }
  }
}

const idle = () => new Promise((resolve) =>
  (window.requestIdleCallback ?? ((f) => setTimeout(f, 16)))(resolve, { timeout: IDLE_WAIT_MS }));

// ---- The view's loading mark ----

// Shown while the view on screen draws a picture that has not come yet. The view takes no tap
// until it is drawn: a tap on it then waits, and is given once the view is drawn if that is
// within a moment (a frame of an animation that comes a little late), else it is dropped.
export class ViewLoadingMark {
  constructor() {
    this.box = element('view-loading');
    this.up = false;
    this.held = null; // {x, y, at}: the last tap on the view while it loads
  }

  hold(tap) {
    this.held = { ...tap, at: performance.now() };
  }

  // After each frame: shows or hides the mark; returns the held tap that is due now, or null.
  set(missing) {
    if (missing !== this.up) {
      this.up = missing;
      this.box.hidden = !missing;
    }
    if (missing || !this.held) return null;
    const tap = this.held;
    this.held = null;
    return performance.now() - tap.at <= HELD_TAP_MS ? tap : null;
  }
}

// ---- Offline play ----

// Registers the worker (sw.js beside the page), or on a later visit asks it to look for a newer
// build (offline it cannot: that is no fault; a newer worker installs beside this build and takes
// over at the next start). Once the page's own loads ahead of need are done (`loadedAhead`), it
// fetches every file of the build the worker does not keep yet, which the worker then keeps.
// Resolves to {build, missing: [url], of} as it is after that, or null where there is no service
// worker (a plain http address other than localhost).
export async function keepForOffline(loadedAhead) {
  const workers = navigator.serviceWorker;
  if (!workers) return null;
  try {
    const registered = await workers.getRegistration();
    if (registered) registered.update().catch(() => {});
    else await workers.register('sw.js');
    await workers.ready;
    await loadedAhead;
    await new Preloader(fetchQuietly).add((await askWorker('missing')).missing);
    return await askWorker('missing');
  } catch (error) {
    console.warn(`OFFLINE: the service worker could not be started (${error.message}); ` +
                 'the game needs the network on each visit');
    return null;
  }
}

// The controlling worker's answer to a message.
async function askWorker(question) {
  const workers = navigator.serviceWorker;
  const registration = await workers.ready;
  return new Promise((resolve) => {
    const channel = (event) => {
      if (event.data?.build === undefined) return;
      workers.removeEventListener('message', channel);
      resolve(event.data);
    };
    workers.addEventListener('message', channel);
    registration.active.postMessage(question);
  });
}
