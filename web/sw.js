// The offline copy of the game: every file of one build, cached when the page is first
// visited, served from the cache from then on. A new build has a new version (a hash of its
// files), installs its own cache and drops the old one.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "railhead-" + VERSION;

// The page has put the big files of a first visit in already: only what is missing is fetched.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => cache.match(file).then((kept) => kept || cache.add(file)))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("railhead-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  const lookup = request.mode === "navigate" ? caches.match("./", { cacheName: CACHE }) : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached || fetch(request)));
});
