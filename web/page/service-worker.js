// Keeps the page, its manifest and its icons, so that once installed from its site it works
// offline. The cache's name changes with any of them, and a new cache replaces the old one.
const cacheName = '@CACHE_NAME@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true })
      .then((kept) => kept || fetch(event.request)),
  );
});
