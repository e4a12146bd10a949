// A small static server for the web build: serves one folder with the types browsers insist on
// (.wasm as application/wasm, .mjs and .js as JavaScript, .webmanifest), never a hidden file, the
// brotli or gzip twin of a file when the browser accepts it, files with a content hash in their
// name as immutable and the rest (index.html, sw.js) as to be checked each time, and cross-origin
// isolation so that the page's timers are fine enough to measure a frame.
//   node scripts/serve-web.mjs [FOLDER] [PORT]      (defaults: build-web, 8080; port 0: any free)
//   HOST=0.0.0.0 node scripts/serve-web.mjs ...     (listen on every interface; default 127.0.0.1)
// Also imported by the browser tests: serve(folder, port, host) resolves to the running server.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
};
// The twins the build writes beside a file, in the order they are preferred.
const TWINS = [{ suffix: '.br', encoding: 'br' }, { suffix: '.gz', encoding: 'gzip' }];
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/; // name.0123456789.ext: its content never changes
const IMMUTABLE = 'public, max-age=31536000, immutable';

// The encodings the request accepts, by name (q=0 refuses one).
function accepted(request) {
  const names = new Set();
  for (const part of (request.headers['accept-encoding'] ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (name && !params.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p))) names.add(name);
  }
  return names;
}

async function fileInfo(path) {
  const info = await stat(path).catch(() => null);
  return info?.isFile() ? info : null;
}

// The file to send for a request: the smallest twin the browser takes, or the file itself.
async function choose(file, request) {
  const takes = accepted(request);
  for (const { suffix, encoding } of TWINS) {
    if (!takes.has(encoding)) continue;
    const info = await fileInfo(file + suffix);
    if (info) return { path: file + suffix, info, encoding };
  }
  return { path: file, info: await fileInfo(file), encoding: null };
}

export function serve(folder, port, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    const hidden = path.split('/').some((part) => part.startsWith('.'));
    const original = !hidden && file.startsWith(root + sep) && (await fileInfo(file));
    if (!original || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(original ? 405 : 404, { 'Content-Type': 'text/plain' })
        .end(original ? 'method not allowed\n' : 'not found\n');
      return;
    }
    const sent = await choose(file, request);
    // The tag names what is sent, so a twin and the plain file never pass for each other.
    const tag = `"${sent.info.size.toString(16)}-${sent.info.mtimeMs.toString(16)}${sent.encoding ? '-' + sent.encoding : ''}"`;
    const headers = {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': HASHED.test(file) ? IMMUTABLE : 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'X-Content-Type-Options': 'nosniff',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = sent.info.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent.path).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => done(server));
  });
}

// The addresses to open the page at: on every interface's IPv4 address when listening on all.
function addresses(host, port) {
  if (host !== '0.0.0.0') return [`http://${host}:${port}/`];
  return Object.values(networkInterfaces()).flat()
    .filter((net) => net.family === 'IPv4' || net.family === 4)
    .map((net) => `http://${net.address}:${port}/`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder = 'build-web', port = '8080'] = process.argv.slice(2);
  const host = process.env.HOST || '127.0.0.1';
  const server = await serve(folder, Number(port), host);
  console.log(`Serving ${resolve(folder)} on ${addresses(host, server.address().port).join(' and ')}`);
  if (host === '0.0.0.0') {
    console.log('On a phone on the same network, open the address of this machine\'s network above. ' +
                'Offline play needs a secure address: the service worker runs only on https or localhost.');
  }
}
