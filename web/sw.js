// The game's files for offline starts and the home screen: the network first, so a new
// version arrives as soon as there is one, and the last fetched copy when there is none.
"use strict";
const CACHE = "quillory-@PROJECT_VERSION@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg",
               "quillory.js", "quillory.wasm", "quillory.data"];

// The server sends most files compressed; the browser hands over the decoded body but keeps
// the headers that describe the compressed one. The cache keeps the body as it is with only
// the headers that still hold for it, so a copy read back offline is never taken for
// compressed bytes or cut at the compressed length.
function keep(cache, request, response) {
  const headers = new Headers(response.headers);
  ["Content-Encoding", "Content-Length", "Vary"].forEach((name) => headers.delete(name));
  return response.blob().then((body) => cache.put(request, new Response(body, {
    status: response.status, statusText: response.statusText, headers: headers })));
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map((file) =>
    fetch(file, { cache: "no-cache" }).then((response) => {
      if (!response.ok) throw new Error(file + ": " + response.status);
      return keep(cache, file, response);
    })))));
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
    if (response.ok && response.type === "basic") {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => keep(cache, event.request, copy)));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true, ignoreVary: true })));
});
