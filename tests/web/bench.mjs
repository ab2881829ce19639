// node tests/web/bench.mjs PAGE: the page's size, the time from a click to
// the display showing its result, and the time from navigation to a
// calculator ready for clicks beside a blank page of the same size, in
// headless chromium and firefox, and in WebKitGTK's MiniBrowser when an X
// display is there (`make bench` gives it one).
import { mkdtempSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { browsers, launch } from "./browser.mjs";
import { launchWebKit } from "./webkit.mjs";

// Each engine as a tab that goes to a page, waits for a selector and runs a
// function in it; WebKit's driver is asked until the selector is there.
async function openTab(name) {
  if (name !== "webkit") {
    const browser = await launch(name);
    const tab = await browser.newPage();
    return { tab, close: () => browser.close() };
  }
  const webkit = await launchWebKit();
  const tab = {
    goto: (url) => webkit.goto(url),
    evaluate: (fn, ...args) => webkit.evaluate(fn, ...args),
    async waitForSelector(css) {
      while (!(await webkit.evaluate((s) => Boolean(document.querySelector(s)), css))) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
    },
  };
  return { tab, close: () => webkit.close() };
}

const page = resolve(process.argv[2] ?? "build/web/jisuanji.html");
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const size = statSync(page).size;
const blank = join(mkdtempSync(join(tmpdir(), "jisuanji-bench-")), "blank.html");
writeFileSync(blank, `<!DOCTYPE html><title>blank</title><!--${"x".repeat(size - 48)}-->`);

console.log(`page size: ${(size / 1024).toFixed(1)} KiB (goal <= 400 KiB)`);
for (const name of [...browsers, ...(process.env.DISPLAY ? ["webkit"] : [])]) {
  const { tab, close } = await openTab(name);
  try {
    const ready = [];
    const loaded = [];
    for (let run = 0; run < 15; ++run) {
      await tab.goto(pathToFileURL(page).href);
      await tab.waitForSelector("html[data-ready]");
      ready.push(await tab.evaluate(() => performance.getEntriesByName("jisuanji-ready")[0].startTime));
      await tab.goto(pathToFileURL(blank).href, { waitUntil: "load" });
      await tab.waitForSelector("title");
      loaded.push(await tab.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd));
    }

    await tab.goto(pathToFileURL(page).href);
    await tab.waitForSelector("html[data-ready]");
    // Clicks in the page itself, so the figure is the page's and the engine's,
    // not the test driver's; timed in batches, as the browser's clock is
    // coarser than one click.
    const clicks = await tab.evaluate(() => {
      const five = document.querySelector('button[data-caption="5"]');
      const clear = document.querySelector('button[data-caption="AC"]');
      const display = document.querySelector("[role=status]");
      const perClick = [];
      for (let batch = 0; batch < 25; ++batch) {
        const start = performance.now();
        for (let i = 0; i < 200; ++i) {
          clear.click();
          five.click();
          if (display.textContent !== "5") throw new Error("the display did not follow");
        }
        perClick.push((performance.now() - start) / 400);
      }
      return perClick;
    });

    console.log(`${name}: click to display: median ${(median(clicks) * 1000).toFixed(1)} µs a click, 25 batches of 400 (goal < 1 ms)`);
    console.log(
      `${name}: navigation to a calculator ready for clicks: median ${median(ready).toFixed(1)} ms, ` +
        `beside ${median(loaded).toFixed(1)} ms for a blank page of the same size (15 runs each)`,
    );
  } finally {
    await close();
  }
}
