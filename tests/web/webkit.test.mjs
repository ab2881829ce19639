// The page in WebKitGTK, the engine of Safari, opened from disk in the
// MiniBrowser under the tests' X server: the first error of a fresh page
// shows its box, which answers its keys after a stray click and stays on a
// turned screen; the whole-program sequences; 關機 and a fresh start; every
// caption whole; a phone-sized window filled; long displays whole or
// marked; copy, typing and the page's policy.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { fileURLToPath } from "node:url";
import { pageUrl } from "./browser.mjs";
import { launchWebKit } from "./webkit.mjs";
import { keyExamplesIn } from "./key_examples.mjs";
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
  press,
  pressExample,
  reportAfterTurning,
  typingSeen,
} from "./checks.mjs";

const source = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));

let browser;
before(async () => {
  browser = await launchWebKit();
});
after(async () => {
  await browser?.close();
});

async function open() {
  await browser.goto(pageUrl());
  for (let tries = 0; !(await browser.evaluate(() => document.documentElement.dataset.ready === "true")); tries++) {
    assert.ok(tries < 200, "the page never became ready");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test("the first error of a fresh page shows its box and changes nothing", async () => {
  const cases = [
    { keys: ["9", "/", "/"], number: 11, display: "9/" },
    { keys: ["0", "Log"], number: 5, display: "0" },
    { keys: ["0", "/", "/"], number: 6, display: "0/" },
    { keys: ["+", "Sin"], number: 13, display: "+" },
  ];
  for (const { keys, number, display } of cases) {
    await open();
    const box = await errorBoxAfter(browser, keys);
    assert.equal(box.open && box.modal, true, `${keys.join(" ")}: no error box`);
    assert.match(box.text, new RegExp(`'${number}'`));
    assert.equal(box.display, display);
    assert.equal(box.overCalculator, true);
    await browser.click("#report button");
    assert.equal(await press(browser, "AC"), "0");
  }
  assert.deepEqual(await focusAfterQuickAnswers(browser), ["5", "5", "5"]);
});

// The rule book's examples run on this engine under node and natively;
// here the page presses the whole-program sequences, which reach every key.
test("the whole-program sequences", async () => {
  const examples = keyExamplesIn(source("tests/whole_program_cases.md"));
  assert.ok(examples.length > 0);
  for (const example of examples) {
    await open();
    assert.deepEqual(await pressExample(browser, example), example.shown, example.where);
  }
});

test("關機 ends the calculator, and starting again is a fresh start", async () => {
  await open();
  for (const key of ["1", "2", "+", "關機"]) await browser.click(`button[data-caption="${key}"]`);
  assert.equal(await browser.evaluate(() => document.getElementById("off").hidden), false);
  await browser.click("#restart");
  assert.equal(await press(browser, "3"), "3");
  assert.equal(await press(browser, "+"), "3+");
});

test("every caption lies whole inside its key", async () => {
  await open();
  assert.deepEqual(await captionsOutsideTheirKeys(browser), []);
});

test("a phone-sized window is filled, every key big enough to touch", async () => {
  await browser.resize(360, 740);
  try {
    await open();
    const g = await geometry(browser);
    assert.deepEqual(phoneLayoutFaults(g), []);
    assert.ok(g.calculator.width >= g.viewport.width - 1, `${g.calculator.width} of ${g.viewport.width} px wide`);
    assert.equal(await press(browser, "7"), "7");
  } finally {
    await browser.resize(800, 600);
  }
});

test("the error box answers Enter, Space and Escape after a click behind it, and stays on a turned screen", async () => {
  await open();
  for (const key of ["Enter", " ", "Escape"]) {
    assert.deepEqual(await answerAfterStrayClick(browser, key), { open: false, display: "9/7" }, key);
  }
  await browser.resize(844, 390);
  try {
    await open();
    assert.deepEqual(await reportAfterTurning(browser, [844, 390]), { inside: true, overCalculator: true });
  } finally {
    await browser.resize(800, 600);
  }
});

test("long displays whole in a phone-sized window; cut ones marked, whole in the tooltip, at the window's size", async () => {
  for (const [width, height, fills] of [[320, 568, true], [375, 667, true], [1024, 768, false]]) {
    await browser.resize(width, height);
    try {
      await open();
      assert.equal(await browser.evaluate(() => document.body.classList.contains("fill")), fills, `${width}×${height}`);
      assert.deepEqual(await longDisplayFaults(browser), [], `${width}×${height}`);
    } finally {
      await browser.resize(800, 600);
    }
  }
});

test("copy, and typing turned on in the menu and kept for the next visit", async () => {
  await open();
  const { keys, shown } = longDisplays[0];
  assert.deepEqual(await copiedAfter(browser, keys), [shown, shown]);
  await open();
  // WebKitGTK's WebDriver types a shifted character (+, *) as its key
  // unshifted: only keys typed without Shift here.
  const typed = [
    [["1", "2", "-", "3", "-"], "9-"],
    [["Escape", "8", "o", "Backspace"], "1"],
    [["Delete", "4", "x", "2", "/"], "2/"],
  ];
  const seen = await typingSeen(browser, typed.map(([keys]) => keys));
  assert.deepEqual([seen.off, seen.shown, seen.tooltip], ["0", typed.map(([, shown]) => shown), "鍵盤：* 或 X"]);
  await open();
  await browser.type(["7"]);
  assert.equal(await browser.evaluate(() => document.querySelector("[role=status]").textContent), "7");
  await openDisplayMenu(browser);
  await browser.click("#typing"); // off again, for the next test
});

test("the page's policy refuses an injected inline script", async () => {
  await open();
  const seen = await injectedScript(browser);
  assert.equal(seen.ran, false);
  assert.match(seen.refused ?? "", /^script-src/);
});
