// The game's service worker: it keeps every file of the game in one cache, so the game
// starts with no network once it has started once.
// - The page (index.html) comes from the cache at once; the network's copy is fetched
//   meanwhile. When it is a new build, that build's first download is fetched into the
//   cache too, and only once all of it is there does the new page replace the old one: a
//   download that stops halfway (or a host that has half of the new build) leaves the build
//   that starts. The open pages are then told ("new-version") and the next start takes it.
//   Files of neither the new build nor the one it replaces are dropped.
// - A page that asks ("check-update") is answered ("update-checked") once the look at the
//   network's page that its own start began is over, so no news is lost to a page that was
//   still loading when it came.
// - Every other file is taken from the cache, else from the network and kept. Their names
//   carry a hash of their content, so a kept file is never out of date.
// The page puts the files it downloads itself into the same cache (index.html).
'use strict';

const CACHE = 'rerad-files';
const PAGE = new URL('index.html', self.registration.scope).href;

// The page that installed the worker was fetched before the worker was there: kept now.
self.addEventListener('install', event => {
  self.skipWaiting();
  event.waitUntil(caches.open(CACHE).then(cache => cache.match(PAGE).then(hit => hit || cache.add(PAGE))));
});
self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));

// The look at the network's page under way, if any.
let updating = Promise.resolve();

self.addEventListener('message', event => {
  if (!event.data || event.data.type !== 'check-update' || !event.source) return;
  event.waitUntil(updating.then(() => event.source.postMessage({ type: 'update-checked' })));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin || url.pathname.endsWith('/sw.js')) return;
  if (request.mode === 'navigate' || url.href.split(/[?#]/)[0] === PAGE) {
    page(event);
  } else {
    event.respondWith(kept(request));
  }
});

// The build's file list, as index.html carries it.
function filesOf(text) {
  const found = /<script id="rerad-files" type="application\/json">([^<]*)<\/script>/.exec(text);
  try {
    return found ? JSON.parse(found[1]) : null;
  } catch (error) {
    return null;
  }
}

function urlsOf(files) {
  if (!files) return [];
  return [files.program, files.wasm.url, files.first.url, files.manifest]
    .concat(files.later.map(file => file.url))
    .map(name => new URL(name, self.registration.scope).href);
}

// The page from the cache at once (from the network the first time); the network's copy
// is looked at meanwhile, in the event's own lifetime.
function page(event) {
  const fresh = fetch(PAGE, { cache: 'no-store' }).then(response => [response, response.clone()]);
  const cachedPage = caches.open(CACHE).then(cache => cache.match(PAGE));
  updating = Promise.all([fresh, cachedPage]).then(([[, copy], cached]) => {
    if (copy.ok) return caches.open(CACHE).then(cache => update(cache, cached, copy));
  }).catch(error => console.warn('rerad: the new build is not taken yet: ' + error));
  event.waitUntil(updating);
  // A copy goes to the page, as the look at the kept page reads it too.
  event.respondWith(cachedPage.then(cached => (cached ? cached.clone() : fresh.then(([response]) => response))));
}

async function update(cache, cached, response) {
  const text = await response.clone().text();
  const next = filesOf(text);
  const current = cached ? filesOf(await cached.clone().text()) : null;
  if (!next || (current && current.build === next.build)) {
    if (!current && next) await cache.put(PAGE, response);
    return;
  }
  if (current) {
    // The new build's first download is there before the page that needs it.
    for (const name of [next.program, next.wasm.url, next.first.url, next.manifest]) {
      const response = await kept(new Request(name));
      if (!response.ok) throw new Error(name + ': ' + response.status);
    }
  }
  await cache.put(PAGE, response);
  if (!current) return;
  const keep = new Set(urlsOf(next).concat(urlsOf(current), [PAGE]));
  for (const request of await cache.keys())
    if (!keep.has(request.url.split(/[?#]/)[0])) await cache.delete(request);
  for (const client of await self.clients.matchAll({ type: 'window' })) client.postMessage({ type: 'new-version' });
}

async function kept(request) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(request, { ignoreSearch: true });
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok && response.status === 200) await cache.put(request.url.split(/[?#]/)[0], response.clone());
  return response;
}
