// The game's files for offline starts and the home screen: the network first, so a new
// version arrives as soon as there is one, and the last fetched copy when there is none.
"use strict";
const CACHE = "quillory-@PROJECT_VERSION@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg",
               "quillory.js", "quillory.wasm", "quillory.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k)))));
  self.clients.claim();
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true })));
});
