// Keeps the calculator for offline use. Installing caches the page and what
// it needs; online, every request goes to the server first, past the
// browser's HTTP cache (a host that says max-age=600 would otherwise keep
// the old page), and refreshes the cache, so a new version served is the one
// seen (and a new page brings a new service worker, whose cache replaces the
// old). Offline, or when the host takes longer than a few seconds (one that
// accepts the connection and never answers), the cache answers.
"use strict";
const CACHE = "jisuanji-@VERSION@";
const FILES = ["./", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png", "icon.svg"];
const PATIENCE_MS = 3000;

// One copy per file, whatever the query string (a shared link's
// ?utm_source=…), and the page under one name, as "./" or "index.html".
function keyOf(url) {
  const key = new URL(url);
  key.search = "";
  key.hash = "";
  if (key.pathname.endsWith("/index.html")) key.pathname = key.pathname.slice(0, -"index.html".length);
  return key.href;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const key = keyOf(request.url);
  const fromNetwork = fetch(request.url, { cache: "no-cache", credentials: "same-origin" }).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(key, copy)));
    }
    return response;
  });
  // The network's answer, if it comes in time; else the cached copy, if
  // there is one (the network's answer still refreshes the cache when it
  // comes); with nothing cached, whatever the network gives.
  const cached = () => caches.open(CACHE).then((cache) => cache.match(key));
  const late = new Promise((resolve) => setTimeout(resolve, PATIENCE_MS));
  event.respondWith(
    Promise.race([fromNetwork, late.then(() => null)])
      .catch(() => null)
      .then(async (response) => response ?? (await cached()) ?? fromNetwork)
      .catch(() => Response.error()),
  );
  event.waitUntil(fromNetwork.catch(() => {}));
});
