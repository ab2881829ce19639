// The page in WebKitGTK, the engine of Safari, opened from disk in the
// MiniBrowser under the tests' X server: the first error of a fresh page
// shows its box, the whole-program sequences,
// 關機 and a fresh start, every caption whole, and a phone-sized window
// filled.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { fileURLToPath } from "node:url";
import { pageUrl } from "./browser.mjs";
import { launchWebKit } from "./webkit.mjs";
import { keyExamplesIn } from "./key_examples.mjs";
import {
  captionsOutsideTheirKeys,
  errorBoxAfter,
  focusAfterQuickAnswers,
  geometry,
  phoneLayoutFaults,
  press,
  pressExample,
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
  await browser.setWindowSize(360, 740);
  try {
    await open();
    const g = await geometry(browser);
    assert.deepEqual(phoneLayoutFaults(g), []);
    assert.ok(g.calculator.width >= g.viewport.width - 1, `${g.calculator.width} of ${g.viewport.width} px wide`);
    assert.equal(await press(browser, "7"), "7");
  } finally {
    await browser.setWindowSize(800, 600);
  }
});
