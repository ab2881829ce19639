// The page in Debian's headless chromium and firefox-esr, opened from disk:
// the same key tables as the engine's own tests, pressed by accessible name;
// the error dialog; 關機 and a fresh start; the layout against the control
// table; the reading order and the focus ring; every caption whole; a phone's
// screen filled; a clear message when the WebAssembly cannot run. Then, in
// chromium, every text in the page's own faces, its look against the
// window's and its size. (WebKit: webkit.test.mjs.)
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { fileURLToPath } from "node:url";
import { browsers, driverFor, launch, openCalculator, pageUrl } from "./browser.mjs";
import { keyExamplesIn } from "./key_examples.mjs";
import { inkBoxes } from "./ink.mjs";
import {
  answerAfterStrayClick,
  captionsOutsideTheirKeys,
  copiedAfter,
  errorBoxAfter,
  focusAfterQuickAnswers,
  geometry,
  injectedScript,
  longDisplayFaults,
  longDisplays,
  openDisplayMenu,
  phoneLayoutFaults,
  reportAfterTurning,
  typingSeen,
} from "./checks.mjs";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const source = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));


// Accessible names by key caption, from the page's own buttons.
async function namesByCaption(page) {
  return page.$$eval("button[data-caption]", (buttons) =>
    Object.fromEntries(buttons.map((b) => [b.dataset.caption, b.getAttribute("aria-label")])),
  );
}

// The accessible nodes in reading order: the browser's accessibility tree
// where puppeteer reads it (Chromium); elsewhere the ARIA roles and names
// of the document, in the document order that the tree follows.
async function accessibleNodes(page, browserName) {
  if (browserName === "chromium") {
    const flat = [];
    const walk = (node) => {
      flat.push({ role: node.role, name: node.name });
      (node.children ?? []).forEach(walk);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: true }));
    return flat;
  }
  return page.$$eval("#calculator > *", (elements) =>
    elements.map((e) => ({
      role: e.getAttribute("role") ?? (e.tagName === "BUTTON" ? "button" : "text"),
      name: e.getAttribute("aria-label") ?? e.textContent,
    })),
  );
}

const displayText = (page) => page.$eval("[role=status]", (d) => d.textContent);

// Presses a key by its accessible name; gives the display, or "error N"
// after answering the error dialog with 確定.
async function press(page, name) {
  await (await page.$(`aria/${name}[role="button"]`)).click();
  const report = await page.$("dialog[open]");
  if (!report) return displayText(page);
  const text = await page.$eval("#report-text", (p) => p.textContent);
  await (await page.$('aria/確定[role="button"]')).click();
  return `error ${text.match(/'(\d+)'/)[1]}`;
}

for (const name of browsers) describe(`the page in ${name}`, () => {
  let browser;
  before(async () => {
    browser = await launch(name);
  });
  after(async () => {
    await browser?.close();
  });

  // The rule book's examples run on this engine under node
  // (engine_wasm) and natively; here the page presses the whole-program
  // sequences, which reach every key, by the keys' accessible names.
  test("the whole-program sequences", async () => {
    const examples = keyExamplesIn(source("tests/whole_program_cases.md"));
    assert.ok(examples.length > 0);
    const { page, problems } = await openCalculator(browser);
    const names = await namesByCaption(page);
    for (const example of examples) {
      await page.reload();
      await page.waitForSelector("html[data-ready]");
      const shown = [];
      for (const key of example.keys) {
        if (!(await page.$("#calculator:not([hidden])"))) break;
        shown.push(await press(page, names[key]));
      }
      // 關機 leaves the page saying the calculator is off; the display
      // showed what it had.
      while (shown.length < example.shown.length) shown.push(shown.at(-1));
      assert.deepEqual(shown, example.shown, example.where);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("an error opens a modal dialog, and the calculator goes on unchanged", async () => {
    const { page, problems } = await openCalculator(browser);
    const dialog = await errorBoxAfter(page, ["9", "/", "/"]); // a puppeteer page is such a driver
    assert.deepEqual(dialog, {
      open: true,
      modal: true,
      title: "計算機",
      text: "執行階段錯誤 '11':\n\n除以零",
      button: "確定",
      icon: true,
      overCalculator: true,
      display: "9/",
    });
    await (await page.$('aria/確定[role="button"]')).click();
    assert.equal(await page.$eval("dialog", (d) => d.open), false);
    assert.equal(await displayText(page), "9/");
    assert.equal(await press(page, "全部清除"), "0");
    assert.equal(await press(page, "2"), "2");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the key pressed right after answering the box keeps the focus", async () => {
    const { page } = await openCalculator(browser);
    assert.deepEqual(await focusAfterQuickAnswers(page), ["5", "5", "5"]);
    await page.close();
  });

  test("關機 ends the calculator, and starting again is a fresh start", async () => {
    const { page, problems } = await openCalculator(browser);
    for (const name of ["1", "2", "加"]) await press(page, name);
    await (await page.$('aria/關機[role="button"]')).click();
    assert.equal(await page.$eval("#calculator", (c) => c.checkVisibility()), false);
    assert.match(await page.$eval("#off", (s) => s.innerText), /計算機已關機/);
    // The note and its button at the top, where the calculator stood.
    const top = await page.$eval("#restart", (b) => b.getBoundingClientRect().bottom);
    assert.ok(top < 120, `重新開始 ends ${top}px down`);
    const restart = await page.$('aria/重新開始 Start again[role="button"]');
    assert.equal(await page.evaluate(() => document.activeElement.id), "restart");
    await restart.click();
    assert.equal(await displayText(page), "");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "0");
    assert.equal(await press(page, "3"), "3");
    assert.equal(await press(page, "加"), "3+"); // nothing pending from before
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("every control stands where the table puts it, twips ÷ 15 at zoom 1", async () => {
    const { page } = await openCalculator(browser);
    const { controls, misplaced, client } = await page.evaluate(() => {
      const { layout } = window.jisuanji;
      const origin = document.getElementById("calculator").getBoundingClientRect();
      const inner = { x: origin.x + 1, y: origin.y + 1 }; // inside its 1px border
      const wrong = [];
      for (const c of layout.controls) {
        const id = c.index >= 0 ? `${c.name}_${c.index}` : c.name;
        const box = document.getElementById(id).getBoundingClientRect();
        const want = [c.left, c.top, c.width, c.height].map((t) => t / layout.twipsPerPixel);
        const got = [box.x - inner.x, box.y - inner.y, box.width, box.height];
        if (want.some((v, i) => Math.abs(v - got[i]) > 0.01)) wrong.push({ id, want, got });
      }
      const calculator = document.getElementById("calculator");
      const drawn = calculator.childElementCount;
      const client = [calculator.clientWidth, calculator.clientHeight];
      const want = [layout.width, layout.height].map((t) => t / layout.twipsPerPixel);
      return { controls: [drawn, layout.controls.length], misplaced: wrong, client: [client, want] };
    });
    const [drawn, listed] = controls;
    assert.equal(drawn, listed, "one element for each control of the table, and no other");
    assert.deepEqual(misplaced, []);
    assert.deepEqual(client[0], client[1]);
    assert.equal(await page.title(), "計算機");
    await page.close();
  });

  test("keys are buttons with the desktop's accessible names; the display is a live status", async () => {
    const { page } = await openCalculator(browser);
    const flat = await accessibleNodes(page, name);
    // Read as seen: the banner and the display before the keys.
    const order = flat.map((n) => (n.role === "status" ? "display" : n.name));
    const banner = order.findIndex((name) => name?.startsWith("簡易工程計算機"));
    assert.ok(banner >= 0 && banner < order.indexOf("display"), `banner after display: ${order}`);
    assert.ok(order.indexOf("display") < order.indexOf("0"), `display after the keys: ${order}`);
    const buttons = flat.filter((n) => n.role === "button").map((n) => n.name);
    const keys = await page.evaluate(() =>
      window.jisuanji.layout.controls.filter((c) => c.role === "key").map((c) => c.accessibleName),
    );
    assert.deepEqual([...buttons].sort(), [...keys].sort());
    await press(page, "1");
    await press(page, "加");
    const status = await page.$eval("[role=status]", (d) => d.textContent);
    assert.equal(status, "1+");
    assert.equal(await page.evaluate(() => document.activeElement.tagName), "BUTTON");
    // A focus ring of at least 2 px, once the keyboard moves the focus.
    await page.keyboard.press("Tab");
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { width: parseFloat(style.outlineWidth), style: style.outlineStyle };
    });
    assert.ok(ring.width >= 2 && ring.style === "solid", `focus ring ${JSON.stringify(ring)}`);
    await page.close();
  });

  test("every caption lies whole inside its key, centred", async () => {
    const { page } = await openCalculator(browser);
    assert.deepEqual(await captionsOutsideTheirKeys(page), []);
    await page.close();
  });

  test("no focus ring at load; the keyboard brings it", async () => {
    const { page } = await openCalculator(browser);
    assert.equal((await geometry(page)).focusRing, "none");
    await page.keyboard.press("Tab");
    assert.equal((await geometry(page)).focusRing, "solid");
    await page.close();
  });

  // Portrait phones, where the calculator spans the width and grows tall,
  // and (where the browser emulates a touch screen) landscape, where it
  // grows to the height.
  const phones = [
    { width: 280, height: 653 },
    { width: 320, height: 640 },
    { width: 360, height: 740 },
    { width: 412, height: 915 },
    ...(name === "chromium" ? [{ width: 740, height: 360, landscape: true }] : []),
  ];
  for (const screen of phones) {
    test(`a ${screen.width}×${screen.height} phone is filled, every key big enough to touch`, async () => {
      const { page } = await openCalculator(browser, { ...screen, isMobile: true, hasTouch: true });
      const g = await geometry(page);
      assert.deepEqual(phoneLayoutFaults(g), []);
      assert.equal(g.focusRing, "none");
      if (screen.landscape) {
        assert.ok(g.calculator.height >= g.viewport.height - 1, `${g.calculator.height} of ${g.viewport.height} px high`);
      } else {
        assert.ok(g.calculator.width >= g.viewport.width - 1, `${g.calculator.width} of ${g.viewport.width} px wide`);
        assert.ok(g.calculator.height >= 0.6 * g.viewport.height, `${g.calculator.height} of ${g.viewport.height} px high`);
      }
      const shown = g.controls.find((c) => c.role === "display");
      // Below 320 px the gaps give way first, and the text a little.
      const least = screen.width >= 320 ? 0.68 : 0.66;
      assert.ok(shown.fontSize >= least * shown.pixels, `the display's digits are ${shown.fontSize}px`);
      assert.deepEqual(await captionsOutsideTheirKeys(page), []);
      assert.equal(await press(page, "7"), "7");
      await page.close();
    });
  }

  // Two portrait phones, a landscape one (filled where the browser
  // emulates a touch screen) and a desktop page.
  const screens = [
    { width: 320, height: 568, fills: true },
    { width: 375, height: 667, fills: true },
    { width: 844, height: 390, fills: name === "chromium" },
    { width: 1024, height: 768, fills: false },
  ];
  test("long displays whole on phones; cut ones marked, whole in the tooltip, at the window's size", async () => {
    for (const { fills, ...screen } of screens) {
      const { page, problems } = await openCalculator(browser, { ...screen, isMobile: fills, hasTouch: fills });
      const where = `${screen.width}×${screen.height}`;
      assert.equal(await page.$eval("body", (b) => b.classList.contains("fill")), fills, where);
      assert.deepEqual(await longDisplayFaults(driverFor(page)), [], where);
      assert.deepEqual(problems, []);
      await page.close();
    }
  });

  test("複製 and Ctrl+C on the display copy the whole text", async () => {
    const { page } = await openCalculator(browser);
    const { keys, shown } = longDisplays[0];
    assert.deepEqual(await copiedAfter(driverFor(page), keys), [shown, shown]);
    await page.close();
  });

  test("typing is off until the menu turns it on, and stays on for the next visit", async () => {
    const { page } = await openCalculator(browser);
    const driver = driverFor(page);
    const typed = [
      [["1", "2", "+", "3", "+"], "15+"],
      [["Escape", "8", "o", "Backspace"], "1"], // 8 Oct shows «10», less its last character
      [["Delete", "4", "X", "2", "*"], "8x"],
      [["Escape", "9", "s", "c", "l", "Control"], "-3.72726406118943E-06"], // ln cos sin 9°; Control types nothing
    ];
    assert.deepEqual(await typingSeen(driver, typed.map(([keys]) => keys)), {
      off: "0",
      menu: { open: true, items: [["複製", null], ["鍵盤輸入", "false"]] },
      shown: typed.map(([, shown]) => shown),
      tooltip: "鍵盤：* 或 X",
    });
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    await driver.type(["7"]);
    assert.equal(await displayText(page), "7");
    await openDisplayMenu(driver);
    await page.click("#typing");
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    await driver.type(["7"]);
    assert.equal(await displayText(page), "");
    await page.close();
  });

  test("the error box answers Enter, Space and Escape after a click behind it", async () => {
    const { page, problems } = await openCalculator(browser);
    for (const key of ["Enter", " ", "Escape"]) {
      assert.deepEqual(await answerAfterStrayClick(driverFor(page), key), { open: false, display: "9/7" }, key);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the error box stays inside the screen and over the calculator when the screen turns", async () => {
    const { page } = await openCalculator(browser, { width: 844, height: 390, isMobile: true, hasTouch: true });
    assert.deepEqual(await reportAfterTurning(driverFor(page), [844, 390]), { inside: true, overCalculator: true });
    await page.close();
  });

  test("the page's policy refuses an injected inline script", async () => {
    const { page, problems } = await openCalculator(browser);
    const seen = await injectedScript(driverFor(page));
    assert.equal(seen.ran, false);
    assert.match(seen.refused ?? "", /^script-src/);
    assert.ok(problems.every((p) => /Content.Security.Policy|script-src/i.test(p)), problems.join("\n"));
    await page.close();
  });

  test("the faces' licences are a click away", async () => {
    const { page } = await openCalculator(browser);
    await page.click("#licences summary");
    const shown = await page.$$eval("#licences pre", (pres) => pres.map((p) => p.checkVisibility() && p.textContent));
    assert.equal(shown.length, 2);
    assert.match(shown[0], /^ARPHIC PUBLIC LICENSE/);
    assert.match(shown[1], /Arev Fonts Copyright/);
    await page.close();
  });

  test("without WebAssembly the page says so, in Chinese and English", async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      delete globalThis.WebAssembly;
    });
    await page.goto(pageUrl());
    const message = await page.$eval("#failure", (p) => (p.hidden ? "" : p.innerText));
    assert.match(message, /無法載入計算機/);
    assert.match(message, /could not be loaded/);
    assert.equal(await page.$eval("#calculator", (c) => c.hidden), true);
    await page.close();
  });
});

// Every text the page can show (keys, display, banner, the error box with
// each error's text, the notes and their button, the loading and failure
// messages), in the page's own faces, as Chromium's font query reports the
// faces it drew them with; also where the device has only a Latin face.
async function textsNotInOwnFaces(browser) {
  const { page } = await openCalculator(browser);
  const cdp = await page.createCDPSession();
  await cdp.send("DOM.enable");
  await cdp.send("CSS.enable");
  const strays = new Set();
  const check = async (state) => {
    const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
    const { nodeIds } = await cdp.send("DOM.querySelectorAll", { nodeId: root.nodeId, selector: "body *" });
    for (const nodeId of nodeIds) {
      const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
      for (const font of fonts.filter((f) => !f.isCustomFont)) strays.add(`${state}: ${font.familyName}`);
    }
  };
  await page.evaluate(() => {
    for (const id of ["loading", "failure", "off"]) document.getElementById(id).hidden = false;
    document.querySelector("[role=status]").textContent = "-1.23456789012345E-16ABCDEFx/+";
  });
  await check("the page");
  for (const number of [5, 6, 7, 11, 13]) {
    await page.evaluate((n) => {
      document.getElementById("report-text").textContent = window.jisuanji.errorText(n);
      document.getElementById("report").showModal();
    }, number);
    await check(`error ${number}`);
    await page.evaluate(() => document.getElementById("report").close());
  }
  await page.close();
  return [...strays];
}

test("every text in the page's own faces, also with only a Latin face installed", async () => {
  const folder = mkdtempSync(join(tmpdir(), "jisuanji-latin-only-"));
  const config = join(folder, "fonts.conf");
  writeFileSync(config, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${folder}/cache</cachedir></fontconfig>
`);
  for (const env of [process.env, { ...process.env, FONTCONFIG_FILE: config }]) {
    const browser = await launch("chromium", env);
    try {
      assert.deepEqual(await textsNotInOwnFaces(browser), [], env.FONTCONFIG_FILE ?? "the installed fonts");
    } finally {
      await browser.close();
    }
  }
  rmSync(folder, { recursive: true, force: true });
});

// The page draws with its own faces, so it looks like the window on any
// device: every caption's ink within 2 px of the window's README screenshot
// (after 5 + 3 +), edge by edge.
test("the page looks like the window, caption by caption", async () => {
  const browser = await launch("chromium");
  const { page } = await openCalculator(browser);
  for (const name of ["5", "加", "3", "加"]) await press(page, name);
  await page.evaluate(() => document.activeElement.blur());
  const layout = await page.evaluate(() => window.jisuanji.layout);
  const pageShot = await (await page.$("#calculator")).screenshot({ encoding: "base64" });
  const windowShot = readFileSync(source("assets/screenshot.png")).toString("base64");
  // Measured in a blank page: the calculator's own policy lets in no image.
  const scratch = await browser.newPage();
  const inWindow = await inkBoxes(scratch, windowShot, layout.controls, layout.twipsPerPixel);
  // The page's picture starts at the calculator's 1-px border.
  const inside = layout.controls.map((c) => ({ ...c, left: c.left + layout.twipsPerPixel, top: c.top + layout.twipsPerPixel }));
  const inPage = await inkBoxes(scratch, pageShot, inside, layout.twipsPerPixel);
  // Measured apart, and left so: +/- is wider than its key, and each
  // toolkit cuts it at its own margin; Log's 12-px capital sits 4 px higher.
  const allowed = { Command16: Infinity, Command9: 4 };
  const off = [];
  for (const [id, w] of Object.entries(inWindow)) {
    const p = inPage[id];
    assert.ok(w && p, `no ink for ${id}`);
    const worst = Math.max(...["left", "top", "right", "bottom"].map((edge) => Math.abs(p[edge] - 1 - w[edge])));
    if (worst > (allowed[id] ?? 2)) off.push(`${id} ${worst}px`);
  }
  assert.deepEqual(off, []);
  await browser.close();
});

test("the page stays one file of at most 400 KiB, its faces inside with their licences", () => {
  const html = readFileSync(fileURLToPath(pageUrl()), "utf8");
  assert.ok(html.length <= 400 * 1024, `${html.length} bytes`);
  // Every copy carries the faces' notices and licences (the copyright and
  // licence records are inside the faces too: tests/font_cuts_test.sh).
  for (const notice of ["ARPHIC PUBLIC LICENSE", "Copyright (C) 1999 Arphic Technology", "Bitstream Vera Fonts Copyright",
    "Copyright (c) 2006 by Tavmjong Bah"]) {
    assert.ok(html.includes(notice), `the page lacks ${notice}`);
  }
  const faces = readdirSync(fileURLToPath(new URL("../../assets/fonts/web/", import.meta.url)));
  assert.ok(faces.length >= 3);
  for (const face of faces.map((file) => file.replace(/\.woff2$/, ""))) {
    assert.match(html, new RegExp(`font-family: "${face}"; src: url\\(data:font/woff2;base64,`));
  }
});
