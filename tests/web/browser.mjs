// Debian's chromium and firefox-esr, headless, driven by puppeteer-core
// (Chromium over its DevTools protocol, Firefox over WebDriver BiDi): never
// a downloaded browser. Quiet on a closed network.
import puppeteer from "puppeteer-core";
import { pathToFileURL } from "node:url";

export const pageUrl = () => pathToFileURL(process.env.JISUANJI_PAGE ?? "../../build/web/jisuanji.html").href;

export const browsers = ["chromium", "firefox"];

export function launch(name = "chromium", env = process.env) {
  if (name === "firefox") {
    return puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      headless: true,
      extraPrefsFirefox: {
        "app.update.enabled": false,
        "browser.safebrowsing.malware.enabled": false,
        "browser.safebrowsing.phishing.enabled": false,
        "network.dns.disablePrefetch": true,
        "network.prefetch-next": false,
      },
    });
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    env,
    args: [
      "--no-sandbox", // the tests run as root in CI
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
      "--font-render-hinting=none",
    ],
  });
}

// A fresh page on the calculator, ready to press.
export async function openCalculator(browser, viewport = { width: 520, height: 400 }) {
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.setViewport(viewport);
  await page.goto(pageUrl());
  await page.waitForSelector("html[data-ready]");
  return { page, problems };
}

// A puppeteer page as the driver that checks.mjs asks for: evaluate and
// click, a real click at a point, real key presses (named as the page's
// KeyboardEvent.key names them) with modifiers held, and a new viewport.
export function driverFor(page) {
  return {
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    click: (css) => page.click(css),
    clickAt: (x, y, button = 0) => page.mouse.click(x, y, { button: button === 2 ? "right" : "left" }),
    async type(keys, modifiers = []) {
      for (const key of modifiers) await page.keyboard.down(key);
      for (const key of keys) await page.keyboard.press(key);
      for (const key of [...modifiers].reverse()) await page.keyboard.up(key);
    },
    resize: (width, height) => page.setViewport({ ...page.viewport(), width, height }),
  };
}
