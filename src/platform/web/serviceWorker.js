'use strict';
// Keeps the whole site in one cache named after its content, so that after one visit the
// game starts with no network. site.py fills in every file of the site with its SHA-256
// when the site is built; a new version of the site is a new worker with a new cache.
//
// A new version replaces the old one as a whole: its worker fills its own cache only with
// files whose content is the one listed here (what a host half-way through an upload or a
// stale HTTP cache gives is refused, and the browser tries again later), and it takes over
// only when the page asks it to, before the page loads the game (page.js), or when no
// page of the old version is open. Until then every file comes from the old cache.

const FILES = '@SITE_FILES@';
const CACHE = 'quorvane-@SITE_VERSION@';
// What the page downloaded on a first visit, handed over to the worker (page.js).
const HANDED_OVER = 'quorvane-downloaded';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file as listed, from where the page may already have it: what the page handed over,
// what the HTTP cache holds of it, however old (index.html as the page's own address), if
// that is this version, else from the host.
async function fetchChecked(path, handedOver) {
  const tries = [() => handedOver.match(path),
                 () => fetch(path === 'index.html' ? './' : path, {cache: 'force-cache'}),
                 () => fetch(path, {cache: 'reload'})];
  for (const attempt of tries) {
    const response = await attempt();
    if (!response || !response.ok) continue;
    const body = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) === FILES[path]) return response;
  }
  throw new Error(path + ' is not the version this worker lists');
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const handedOver = await caches.open(HANDED_OVER);
    const responses = await Promise.all(Object.keys(FILES).map((path) => fetchChecked(path, handedOver)));
    const cache = await caches.open(CACHE);
    await Promise.all(Object.keys(FILES).map((path, i) => cache.put(path, responses[i])));
  })().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }).finally(() => caches.delete(HANDED_OVER)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('quorvane-') && name !== CACHE) await caches.delete(name);
    }
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const key = request.mode === 'navigate' ? 'index.html' : request;
    return (await cache.match(key, {ignoreSearch: true})) || fetch(request);
  })());
});
