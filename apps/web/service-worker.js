// The service worker that lets the game start and play without a network after one visit. Each
// build has a cache of its own, named after it: at install it takes this build's page, scripts,
// module and everything the first frame needs; every other file of this build is kept as the page
// loads it, and in idle time the page fetches what is still 'missing'. Requests are answered from the
// cache first. A new build's worker waits; at the next start of the game in a single tab (a
// navigation while no other tab has it open), this worker asks it to take over and has the
// browser load the page again, from the new build. The new worker then deletes every older
// build's cache, so files of two builds are never mixed.
// The build fills in BUILD (publish_site.mjs): {id, precache: [url], files: url of files.json}.
const BUILD = /* this build */ null;
const CACHE_PREFIX = 'new-year-house-escape-';
const CACHE = CACHE_PREFIX + BUILD.id;
const INDEX = './';
const HAND_OVER_MS = 3000; // how long a start keeps asking the new build to take over

const absolute = (url) => new URL(url, self.registration.scope).href;
let ownFiles = null; // this build's file addresses, once read from its files.json

async function filesOfThisBuild() {
  if (!ownFiles) {
    const cache = await caches.open(CACHE);
    const listed = await (await cache.match(absolute(BUILD.files), { ignoreVary: true })).json();
    ownFiles = new Set([...BUILD.precache, ...Object.values(listed.files).map((f) => f.url)]
      .map(absolute));
  }
  return ownFiles;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(BUILD.precache)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// Black like the game's page, and with an icon of its own so the browser asks the host for none.
const HAND_OVER_PAGE = '<!doctype html><title>New Year House Escape</title><link rel="icon" href="data:,">' +
                       '<body style="background:#000"></body>';
let handOverSince = null; // when this worker first asked a waiting new build to take over

// At a start with a new build waiting and no other tab open, the answer is an empty page that
// loads itself again at once: by then the new build's worker has taken over (this one has no
// request in hand any more). Should it not, the next starts ask again for a moment, then this
// build plays on.
async function handOver(request) {
  const waiting = self.registration.waiting;
  if (request.mode !== 'navigate' || !waiting) return null;
  if ((await self.clients.matchAll({ type: 'window' })).length > 1) return null;
  handOverSince ??= Date.now();
  if (Date.now() - handOverSince > HAND_OVER_MS) return null;
  waiting.postMessage('take-over');
  return new Response(HAND_OVER_PAGE, { headers: { 'Content-Type': 'text/html; charset=utf-8', Refresh: '0' } });
}

// A navigation gets this build's page whatever its query; a file of this build comes from the
// cache, or from the network and is then kept. Anything else goes to the network untouched.
async function answer(request) {
  const handingOver = await handOver(request);
  if (handingOver) return handingOver;
  const cache = await caches.open(CACHE);
  const key = request.mode === 'navigate' ? absolute(INDEX) : request.url;
  // The server varies its answers by Accept-Encoding, but what is kept is decoded already.
  const kept = await cache.match(key, { ignoreVary: true });
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok && (await filesOfThisBuild()).has(key)) await cache.put(key, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});

// Which files of this build are not kept yet: the page fetches them (through answer(), which
// keeps them). The worker itself runs no long task, so a new build's worker takes over at once.
async function missing() {
  const cache = await caches.open(CACHE);
  const files = [...await filesOfThisBuild()];
  const kept = new Set((await cache.keys()).map((request) => request.url));
  return { build: BUILD.id, missing: files.filter((url) => !kept.has(url)), of: files.length };
}

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
  if (event.data === 'missing') event.waitUntil(missing().then((state) => event.source.postMessage(state)));
});
