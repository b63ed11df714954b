// Keeps one build of the site in a cache named by its version, and answers the site's own files
// from there first. Anything else, such as the online services, goes to the network untouched.
// Installing takes over what a page fetched from the network where its digest is the build's, and
// fetches the rest; a build that lands meanwhile fails the install, and the next load tries again.
// Of a file with a packed copy (FILE.gz) only that copy is kept where this browser can inflate it,
// as the page then fetches it; a request for the file itself is answered by inflating it.
const version = new URL(self.location.href).searchParams.get('version') ?? '';
const prefix = 'dovrana-site-';
const stagingPrefix = 'dovrana-page-';
const cacheName = prefix + version;
const site = new URL('./', self.registration.scope);
const list = new URL('files.json', site).href;
const parallelFetches = 8;
const canInflate = typeof DecompressionStream === 'function';
const packing = '.gz';
const types = { wasm: 'application/wasm', json: 'application/json' };

const sitePath = (url) => (url.startsWith(site.href) ? url.slice(site.href.length).split(/[?#]/)[0] : null);

async function siteList() {
  const answer = await fetch(list, { cache: 'no-store' });
  if (!answer.ok) throw new Error(`files.json: ${answer.status}`);
  const manifest = await answer.clone().json();
  // A newer build than this worker's has landed: the next load registers that one.
  if (String(manifest.version) !== version) throw new Error('the site has changed meanwhile');
  return { answer, manifest };
}

async function digestOf(response) {
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
  return Array.from(hash, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function keepFile(cache, staged, path, digest) {
  const key = new URL(path, site).href;
  const handed = staged && (await staged.match(key));
  if (handed && digest && (await digestOf(handed.clone())).startsWith(digest)) {
    await cache.put(key, handed);
    return;
  }
  const answer = await fetch(new Request(key, { cache: 'no-store' }));
  if (!answer.ok) throw new Error(`${path}: ${answer.status}`);
  await cache.put(key, answer);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const { answer, manifest } = await siteList();
    const cache = await caches.open(cacheName);
    const stagingName = stagingPrefix + version;
    const staged = (await caches.has(stagingName)) ? await caches.open(stagingName) : null;
    // Each file with the start of its SHA-256 digest, of a packed one the form that the page asks for.
    const isKept = (path) => (canInflate
      ? !((path + packing) in manifest.files)
      : !(path.endsWith(packing) && path.slice(0, -packing.length) in manifest.files));
    const files = Object.entries(manifest.files).filter(([path]) => isKept(path));
    try {
      let next = 0;
      const keepSome = async () => {
        while (next < files.length) {
          const [path, digest] = files[next++];
          await keepFile(cache, staged, path, digest);
        }
      };
      await Promise.all(Array.from({ length: parallelFetches }, keepSome));
      await siteList();
      await cache.put(list, answer);
    } catch (error) {
      await caches.delete(cacheName);
      throw error;
    }
    await caches.delete(stagingName);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    const isOld = (name) => (name.startsWith(prefix) && name !== cacheName) || name.startsWith(stagingPrefix);
    await Promise.all(names.filter(isOld).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const path = sitePath(request.url);
  if (path === null) return;
  if (path === 'files.json') {
    // The list tells whether a new build has landed, so it is asked for first.
    event.respondWith(fetch(request).catch(() => caches.match(list, { cacheName })));
    return;
  }
  const key = new URL(path === '' && request.mode === 'navigate' ? 'index.html' : path, site).href;
  event.respondWith((async () => {
    const kept = await caches.match(key, { cacheName });
    if (kept) return kept;
    const copy = canInflate && (await caches.match(key + packing, { cacheName }));
    return copy ? inflated(copy, types[path.split('.').pop()]) : fetch(request);
  })());
});

// A server that sent the packed copy gzip-encoded had the browser inflate it already.
function inflated(copy, type) {
  const isInflated = /gzip/i.test(copy.headers.get('Content-Encoding') ?? '');
  const body = isInflated ? copy.body : copy.body.pipeThrough(new DecompressionStream('gzip'));
  return new Response(body, { headers: { 'Content-Type': type ?? 'application/octet-stream' } });
}
