// The site folder (build/web/site) served on localhost, in headless
// Chromium: the browser finds it installable, and after one visit the page
// reloads and computes with the network off; a new version served is the
// one seen next, online and then offline.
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
    response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream", "Cache-Control": "no-cache" });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});

let browser;
let origin;
before(async () => {
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server.close();
});

async function open(page) {
  await page.goto(origin);
  await page.waitForSelector("html[data-ready]");
}

const press = async (page, name) => {
  await (await page.$(`aria/${name}[role="button"]`)).click();
  return page.$eval("[role=status]", (d) => d.textContent);
};

test("installable, and offline after one visit", async () => {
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

  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("html[data-ready]");
  assert.equal(await press(page, "7"), "7");
  assert.equal(await press(page, "乘"), "7x");
  assert.equal(await press(page, "6"), "7x6");
  assert.equal(await press(page, "乘"), "42x");
  await page.setOfflineMode(false);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a new version served is the one seen, then kept offline", async () => {
  const page = await browser.newPage();
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const index = await readFile(join(folder, "index.html"), "utf8");
  replaced.set("index.html", index.replace("<title>計算機</title>", "<title>計算機</title><meta name=version content=2>"));
  try {
    await open(page);
    assert.equal(await page.$eval("meta[name=version]", (m) => m.content), "2");
    await page.setOfflineMode(true);
    await open(page);
    assert.equal(await page.$eval("meta[name=version]", (m) => m.content), "2");
    await page.setOfflineMode(false);
  } finally {
    replaced.clear();
  }
  await page.close();
});
