// Plays offline after the first visit. The page's files are kept when the worker is installed and
// again each time they are fetched; they are taken from there only when the network fails, so a new
// build is played as soon as it is served.
"use strict";
const kCache = "dreadlanes-page";
const kFiles = ["./", "index.html", "page.js", "dreadlanes.js", "dreadlanes.wasm", "dreadlanes.data",
                "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(kCache).then((c) => c.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => e.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(
    fetch(e.request)
      .then((r) => {
        if (r.ok) {
          const copy = r.clone();
          e.waitUntil(caches.open(kCache).then((c) => c.put(e.request, copy)));
        }
        return r;
      })
      .catch(() => caches.match(e.request, {ignoreSearch: true}).then((r) => r || Response.error())));
});
