// The site folder (build/web/site) served on localhost, in headless
// Chromium, with the max-age=600 that most static hosts send: the browser
// finds it installable; a new version copied to the host is the one the next
// visit shows; and with the server stopped the app still opens and computes.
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

const server = createServer(async (request, response) => {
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

async function open(page) {
  await page.goto(origin);
  await page.waitForSelector("html[data-ready]");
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
  const { errors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  assert.equal(await press(page, "7"), "7");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a new version copied to the host is what the next visit shows", async () => {
  const page = await browser.newPage();
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await open(page); // a second visit, now through the service worker
  const index = await readFile(join(folder, "index.html"), "utf8");
  replaced.set("index.html", index.replace("<title></title>", "<title></title><meta name=version content=2>"));
  try {
    await open(page); // by navigation, as a visitor comes back
    assert.equal(await page.$eval("meta[name=version]", (m) => m.content), "2");
  } finally {
    replaced.clear();
  }
  await page.close();
});

test("with the server stopped, the app opens and computes", async () => {
  const page = await browser.newPage();
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await open(page);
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
