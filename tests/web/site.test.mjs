// The site folder (build/web/site) served on localhost, in headless
// Chromium, with the max-age=600 that most static hosts send: the browser
// finds it installable; a new version copied to the host is the one the next
// visit shows, also after a visit with a query string; with the server
// stopped, or hanging after it accepts the connection, the app still opens
// and computes.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { launch } from "./browser.mjs";

const folder = process.env.JISUANJI_SITE ?? "../../build/web/site";
const types = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml" };
const replaced = new Map(); // path → the body a "new version" serves instead
let hanging = null; // while set, the requests that wait for an answer that never comes

const server = createServer(async (request, response) => {
  if (hanging) {
    hanging.push(response);
    return;
  }
  const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "") || "index.html";
  try {
    if (path.split("/").includes("..")) throw new Error("outside the folder");
    const body = replaced.get(path) ?? (await readFile(join(folder, path)));
    response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream", "Cache-Control": "max-age=600" });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});

let browser;
let origin;
let port = 0;
const serve = () => new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
// Really gone: no listener, no open connection (the browser's network
// emulation would not stop the service worker's own requests).
async function stopServing() {
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await closed;
}
before(async () => {
  await serve();
  port = server.address().port;
  origin = `http://127.0.0.1:${port}/`;
  browser = await launch();
});
after(async () => {
  await browser?.close();
  if (server.listening) await stopServing();
});

async function open(page, query = "") {
  await page.goto(origin + query);
  await page.waitForSelector("html[data-ready]");
}

// A new page that has visited twice: the second visit, and every later
// one, through the service worker the first installed.
async function visitedTwice(browserOrContext) {
  const page = await browserOrContext.newPage();
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await open(page);
  return page;
}

const press = async (page, name) => {
  await (await page.$(`aria/${name}[role="button"]`)).click();
  return page.$eval("[role=status]", (d) => d.textContent);
};

test("installable", async () => {
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (m) => m.type() === "error" && problems.push(m.text()));
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const { errors, data } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.id, "./");
  const maskable = manifest.icons.find((icon) => icon.purpose === "maskable");
  assert.equal((await fetch(origin + maskable.src)).status, 200);
  assert.equal(await press(page, "7"), "7");
  assert.deepEqual(problems, []);
  await page.close();
});

// The page the host serves as a new version.
async function serveNewVersion() {
  const index = await readFile(join(folder, "index.html"), "utf8");
  replaced.set("index.html", index.replace("</title>", "</title><meta name=version content=2>"));
}
const version = (page) => page.$eval("meta[name=version]", (m) => m.content).catch(() => "1");

test("a new version copied to the host is what the next visit shows", async () => {
  const page = await visitedTwice(browser);
  await serveNewVersion();
  try {
    await open(page); // by navigation, as a visitor comes back
    assert.equal(await version(page), "2");
  } finally {
    replaced.clear();
  }
  await page.close();
});

test("after a visit with a query string, the page kept offline is the newest seen", async () => {
  const context = await browser.createBrowserContext();
  const page = await visitedTwice(context);
  await open(page, "?utm_source=share");
  await serveNewVersion();
  try {
    await open(page);
    assert.equal(await version(page), "2");
    await stopServing();
    await open(page);
    assert.equal(await version(page), "2");
    // One copy of the page, under its own name.
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      return (await cache.keys()).map((request) => new URL(request.url)).map((url) => url.pathname + url.search);
    });
    assert.deepEqual(kept.filter((path) => path === "/" || path.includes("?") || path.includes("index")), ["/"]);
  } finally {
    replaced.clear();
    if (!server.listening) await serve();
  }
  await context.close();
});

test("a host that accepts the connection but never answers: the app opens from the cache", async () => {
  const context = await browser.createBrowserContext();
  const page = await visitedTwice(context);
  hanging = [];
  try {
    await open(page); // within the navigation's own time limit
    assert.equal(await press(page, "7"), "7");
    assert.ok(hanging.length > 0, "the host was never asked");
  } finally {
    for (const response of hanging) response.destroy();
    hanging = null;
  }
  await context.close();
});

test("with the server stopped, the app opens and computes", async () => {
  const page = await visitedTwice(browser);
  await stopServing();
  try {
    for (const visit of [() => open(page), () => page.reload().then(() => page.waitForSelector("html[data-ready]"))]) {
      await visit();
      assert.equal(await press(page, "7"), "7");
      assert.equal(await press(page, "乘"), "7x");
      assert.equal(await press(page, "6"), "7x6");
      assert.equal(await press(page, "乘"), "42x");
    }
  } finally {
    await serve();
  }
  await page.close();
});
