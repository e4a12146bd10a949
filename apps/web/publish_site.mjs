// Publishes the staged web build into the site folder so that each byte travels once: every file
// gets its content's hash in its name (all but index.html and the service worker sw.js, whose
// addresses must stay put), compressible files get brotli (.br) and gzip (.gz) twins beside them,
// and index.html and sw.js learn the hashed names of this build.
//   node apps/web/publish_site.mjs STAGE SITE
// STAGE holds the module, the page's sources and content/ as CMake left them (assemble_site.cmake);
// SITE is emptied of an earlier build first, all but its hidden files and screenshots/.
//
// Sections: names and hashes · the shell · the content · the service worker · the twins · main.
import { createHash } from 'node:crypto';
import { mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { dirname, extname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants, gzip } from 'node:zlib';

const HASH_LENGTH = 10;
const PAGE = 'index.html';
const WORKER_SOURCE = 'service-worker.js';
const WORKER = 'sw.js';
const LEFT_IN_SITE = new Set(['screenshots']); // besides hidden files: the browser tests' pictures
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.json', '.wasm', '.svg',
                              '.webmanifest', '.txt']);
const WORTH_A_TWIN = 0.95; // a twin is written only when it is at least 5 % smaller
const BUILD_MARK = '/* this build */ null';
const BOOT_MARK = '<script id="build" type="application/json">{}</script>';
const PRELOAD_MARK = '<!-- first frame preloads -->';
const PICTURE = /\.(svg|png|jpe?g|webp)$/i;
// Content the page never asks for: the generators, the design notes (all but the hint stages the
// hint window's "For where I am" reads), the folder's readme.
const NOT_SHIPPED = [/^tools\//, /^design\/(?!hint_stages\.json$)/, /(^|\/)README\.md$/];

// ---- Names and hashes ----

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, HASH_LENGTH);

function hashedName(path, bytes) {
  const extension = extname(path);
  return `${path.slice(0, path.length - extension.length)}.${hashOf(bytes)}${extension}`;
}

const escapeForPattern = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Replaces each quoted or ./-prefixed mention of a published name by its hashed name.
function renameInside(text, renamed) {
  for (const [from, to] of renamed) {
    text = text.replace(new RegExp(`(?<=["'(]|["']\\./)${escapeForPattern(from)}(?=["')])`, 'g'), to);
  }
  return text;
}

async function filesUnder(root, folder = root) {
  const found = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) found.push(...await filesUnder(root, path));
    else found.push(relative(root, path).split(sep).join('/'));
  }
  return found.sort();
}

async function put(site, path, bytes, written) {
  await mkdir(dirname(join(site, path)), { recursive: true });
  await writeFile(join(site, path), bytes);
  written.push(path);
}

// ---- The shell ----

const isText = (file) => COMPRESSIBLE.has(extname(file)) && extname(file) !== '.wasm';

// The page's own files (everything staged but the page, the worker's source and the content),
// each after the files it names, since the names inside a file are replaced by the hashed ones
// before the file is hashed itself.
async function shellInOrder(stage) {
  const files = (await filesUnder(stage)).filter((file) => file !== PAGE && file !== WORKER_SOURCE &&
                                                        !file.startsWith('content/'));
  const texts = new Map();
  for (const file of files) if (isText(file)) texts.set(file, await readFile(join(stage, file), 'utf8'));
  const names = (file) => files.filter((other) => other !== file &&
                                                 renameInside(texts.get(file) ?? '', new Map([[other, '']])) !==
                                                 (texts.get(file) ?? ''));
  const ordered = [];
  const left = new Set(files);
  while (left.size) {
    const ready = [...left].filter((file) => names(file).every((other) => !left.has(other)));
    if (!ready.length) throw new Error(`the page's files name each other in a ring: ${[...left].join(', ')}`);
    for (const file of ready.sort()) {
      ordered.push(file);
      left.delete(file);
    }
  }
  return ordered;
}

async function publishShell(stage, site, written) {
  const renamed = new Map();
  for (const file of await shellInOrder(stage)) {
    let bytes = await readFile(join(stage, file));
    if (isText(file)) bytes = Buffer.from(renameInside(bytes.toString('utf8'), renamed));
    const name = hashedName(file, bytes);
    renamed.set(file, name);
    await put(site, name, bytes, written);
  }
  return renamed;
}

// ---- The content ----

// Copies every shipped content file under its hashed name and lists them in a hashed files.json:
// the path the scenes use -> {url, bytes, sent}, where `sent` is what travels (the smallest twin).
async function publishContent(stage, site, written) {
  const root = join(stage, 'content');
  const shipped = (await filesUnder(root)).filter((path) => !NOT_SHIPPED.some((r) => r.test(path)));
  const files = {};
  for (const path of shipped) {
    const bytes = await readFile(join(root, path));
    const url = 'content/' + hashedName(path, bytes);
    await put(site, url, bytes, written);
    files[path] = { url, bytes: bytes.length, sent: (await smallestTwin(bytes, path)).length };
  }
  const list = Buffer.from(JSON.stringify({ files }) + '\n');
  const url = 'content/' + hashedName('files.json', list);
  await put(site, url, list, written);
  return { files, url, bytes: list.length, sent: (await smallestTwin(list, url)).length };
}

// The scene the page starts on when the address names none (the engine's own rule: the index's
// start, or the first scene of an index that is a plain map) and the files it needs before its
// first frame: every scene file and the start scene's pictures (`paths`); its sounds follow the
// first frame (`later`).
async function firstFrameFiles(stage, content) {
  const index = JSON.parse(await readFile(join(stage, 'content/scenes/index.json'), 'utf8'));
  const files = index.scenes ?? index;
  const start = (index.scenes ? index.start : undefined) ?? Object.keys(files)[0];
  const scene = JSON.parse(await readFile(join(stage, 'content/scenes', files[start]), 'utf8'));
  const scenes = Object.keys(content.files).filter((path) => path.startsWith('scenes/'));
  return { start, paths: [...new Set([...scenes, ...Object.values(scene.pictures ?? {})])],
           later: [...new Set(Object.values(scene.sounds ?? {}))] };
}

// Whether a picture has variants per language (game/pictures/ja/x.svg beside game/pictures/x.svg):
// which one the first frame shows depends on the player's language, so the page asks for it.
function hasLanguageVariants(path, files) {
  const cut = path.lastIndexOf('/');
  const variant = new RegExp(`^${escapeForPattern(path.slice(0, cut))}/[a-z]{2,3}/${escapeForPattern(path.slice(cut + 1))}$`);
  return Object.keys(files).some((other) => variant.test(other));
}

// Links that start every file of the first frame at once, instead of each after the one that names
// it: on a slow link each round trip saved is most of a second. Pictures are asked for as images
// (the page loads them so), the rest as fetches.
function preloads(urls) {
  return urls.map((url) => (PICTURE.test(url)
    ? `<link rel="preload" href="${url}" as="image">`
    : `<link rel="preload" href="${url}" as="fetch" crossorigin>`)).join('\n  ');
}

// ---- The service worker ----

// sw.js keeps its name, so that the browser finds a new build by it; what it precaches is this
// build's shell and the start scene's files, and `files` lists the rest.
async function publishWorker(source, site, build, written) {
  const text = await readFile(source, 'utf8');
  if (!text.includes(BUILD_MARK)) throw new Error(`${source}: no '${BUILD_MARK}' to fill in`);
  await put(site, WORKER, Buffer.from(text.replace(BUILD_MARK, JSON.stringify(build))), written);
}

// ---- The twins ----

const brotli = promisify(brotliCompress);
const gzipped = promisify(gzip);

async function twinsOf(bytes) {
  return {
    br: await brotli(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gz: await gzipped(bytes, { level: 9 }),
  };
}

const twinCache = new Map(); // bytes' hash -> twins, so a file is compressed once per run

async function twinsWorthHaving(bytes, path) {
  if (!COMPRESSIBLE.has(extname(path))) return {};
  const key = createHash('sha256').update(bytes).digest('hex');
  if (!twinCache.has(key)) twinCache.set(key, await twinsOf(bytes));
  const worth = {};
  for (const [kind, twin] of Object.entries(twinCache.get(key))) {
    if (twin.length < bytes.length * WORTH_A_TWIN) worth[kind] = twin;
  }
  return worth;
}

async function smallestTwin(bytes, path) {
  const twins = Object.values(await twinsWorthHaving(bytes, path));
  return twins.reduce((best, twin) => (twin.length < best.length ? twin : best), bytes);
}

async function writeTwins(site, written) {
  const paths = [...written];
  const batch = 16; // zlib runs on the thread pool: a few at a time keeps it busy
  for (let i = 0; i < paths.length; i += batch) {
    await Promise.all(paths.slice(i, i + batch).map(async (path) => {
      const twins = await twinsWorthHaving(await readFile(join(site, path)), path);
      for (const [kind, twin] of Object.entries(twins)) await writeFile(join(site, `${path}.${kind}`), twin);
    }));
  }
}

// ---- Main ----

async function emptySite(site) {
  await mkdir(site, { recursive: true });
  for (const entry of await readdir(site)) {
    if (!entry.startsWith('.') && !LEFT_IN_SITE.has(entry)) await rm(join(site, entry), { recursive: true });
  }
}

export async function publish(stage, site) {
  await emptySite(site);
  const written = [];
  const shell = await publishShell(stage, site, written);
  const content = await publishContent(stage, site, written);
  const first = await firstFrameFiles(stage, content);
  const firstSent = first.paths.reduce((sum, path) => sum + content.files[path].sent, 0);
  const weigh = async (file) => {
    const bytes = await readFile(join(site, shell.get(file)));
    return { url: shell.get(file), bytes: bytes.length, sent: (await smallestTwin(bytes, file)).length };
  };
  // What the page reads before anything else: where this build's files are and what they weigh.
  const boot = {
    files: { url: content.url, bytes: content.bytes, sent: content.sent },
    wasm: await weigh('escape.wasm'),
    module: await weigh('escape.mjs'),
    start: first.start,
    startSent: firstSent,
  };
  const template = await readFile(join(stage, PAGE), 'utf8');
  for (const mark of [BOOT_MARK, PRELOAD_MARK]) {
    if (!template.includes(mark)) throw new Error(`${join(stage, PAGE)}: no '${mark}' to fill in`);
  }
  const pageText = renameInside(template, shell);
  const id = hashOf(Buffer.from(pageText + JSON.stringify([...shell, content.files])));
  const filled = pageText
    .replace(BOOT_MARK, `<script id="build" type="application/json">${JSON.stringify({ build: id, ...boot })}</script>`)
    .replace(PRELOAD_MARK, preloads([boot.wasm.url, content.url,
                                     ...first.paths.filter((path) => !hasLanguageVariants(path, content.files))
                                       .map((path) => content.files[path].url)]));
  await put(site, PAGE, Buffer.from(filled), written);
  const precache = ['./', ...shell.values(), content.url,
                    ...[...first.paths, ...first.later].map((path) => content.files[path].url)];
  await publishWorker(join(stage, WORKER_SOURCE), site, { id, precache, files: content.url }, written);
  await writeTwins(site, written);
  // For the browser tests and the measurements (hidden, so never served).
  await writeFile(join(site, '.build.json'), JSON.stringify({ id, shell: Object.fromEntries(shell),
    boot, precache, files: content.files }, null, 1) + '\n');
  return { id, files: written.length };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [stage, site] = process.argv.slice(2);
  if (!stage || !site) {
    console.error('usage: node publish_site.mjs STAGE SITE');
    process.exit(1);
  }
  const { id, files } = await publish(stage, site);
  console.log(`publish-site: build ${id}, ${files} files in ${site}`);
}
