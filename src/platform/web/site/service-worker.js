// Keeps one build of the site in a cache named by its version, and answers the site's own files
// from there first. Anything else, such as the online services, goes to the network untouched.
const version = new URL(self.location.href).searchParams.get('version') ?? '';
const prefix = 'dovrana-site-';
const cacheName = prefix + version;
const site = new URL('./', self.registration.scope);
const list = new URL('files.json', site).href;

const sitePath = (url) => (url.startsWith(site.href) ? url.slice(site.href.length).split(/[?#]/)[0] : null);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const answer = await fetch(list, { cache: 'no-store' });
    if (!answer.ok) throw new Error(`files.json: ${answer.status}`);
    const manifest = await answer.clone().json();
    // A newer build than this worker's has landed: the next load registers that one.
    if (String(manifest.version) !== version) throw new Error('the site has changed meanwhile');
    const cache = await caches.open(cacheName);
    await cache.addAll(manifest.files.map((path) => new Request(new URL(path, site), { cache: 'no-store' })));
    await cache.put(list, answer);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(prefix) && name !== cacheName).map((name) => caches.delete(name)));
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
  event.respondWith((async () => (await caches.match(key, { cacheName })) ?? fetch(request))());
});
