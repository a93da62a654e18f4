// Keeps the page and the files beside it, so that once installed from its site it works offline.
// The cache's name changes with the page, and a new page replaces the old cache.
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
