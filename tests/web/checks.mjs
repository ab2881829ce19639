// What the page must do, written once for every engine: each check takes a
// driver with evaluate(fn, ...args) (fn runs in the page) and click(css) (a
// real click on the first element the selector finds), and returns what it
// saw, for the test to compare.
export const keyCss = (caption) => `button[data-caption="${caption.replaceAll('"', '\\"')}"]`;

export const displayText = (driver) => driver.evaluate(() => document.querySelector("[role=status]").textContent);

// Presses a key by its caption; gives the display, or "error N" after
// answering the error box with its button.
export async function press(driver, caption) {
  await driver.click(keyCss(caption));
  const report = await driver.evaluate(() => {
    const dialog = document.getElementById("report");
    return dialog.open ? document.getElementById("report-text").textContent : null;
  });
  if (report === null) return displayText(driver);
  await driver.click("#report button");
  return `error ${report.match(/'(\d+)'/)[1]}`;
}

// The displays a key example shows, key by key, from a fresh calculator;
// after 關機 the display showed what it had.
export async function pressExample(driver, example) {
  const shown = [];
  for (const key of example.keys) {
    if (!(await driver.evaluate(() => !document.getElementById("calculator").closest("[hidden]")))) break;
    shown.push(await press(driver, key));
  }
  while (shown.length < example.shown.length) shown.push(shown.at(-1));
  return shown;
}

// What the error box shows after the keys, in a page fresh from loading:
// open, modal, its texts, and where it stands beside the calculator.
export async function errorBoxAfter(driver, keys) {
  for (const key of keys) await driver.click(keyCss(key));
  return driver.evaluate(() => {
    const dialog = document.getElementById("report");
    const box = dialog.getBoundingClientRect();
    const over = document.getElementById("calculator").getBoundingClientRect();
    const middle = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    return {
      open: dialog.open,
      modal: dialog.matches(":modal"),
      title: document.getElementById("report-title").textContent,
      text: document.getElementById("report-text").textContent,
      button: dialog.querySelector("button").textContent,
      icon: Boolean(dialog.querySelector("svg circle")),
      overCalculator:
        middle.x > over.left && middle.x < over.right && middle.y > over.top && middle.y < over.bottom,
      display: document.querySelector("[role=status]").textContent,
    };
  });
}

// Where the focus is after answering the box and pressing 5 in the same
// moment (as a fast second click does), once the box's events have run:
// on 5 each time.
export async function focusAfterQuickAnswers(driver, rounds = 3) {
  const focused = [];
  for (let round = 0; round < rounds; round++) {
    for (const key of ["9", "/", "/"]) await driver.click(keyCss(key));
    await driver.evaluate(() => {
      document.querySelector("#report button").click();
      const five = document.querySelector('button[data-caption="5"]');
      five.focus(); // where a real click puts it
      five.click();
    });
    await driver.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
    focused.push(await driver.evaluate(() => document.activeElement.dataset.caption));
    await driver.click(keyCss("AC"));
  }
  return focused;
}

// Every key's caption, as laid out, against its key's inner box: its ink
// (the text's place, with the glyphs' own extent drawn on a canvas in the
// same face: not every engine's text metrics give the ink) must lie inside,
// whole, and about centred.
export function captionsOutsideTheirKeys(driver) {
  return driver.evaluate(() => {
    const outside = [];
    const canvas = document.createElement("canvas");
    const context = canvas.getContext("2d", { willReadFrequently: true });
    // The columns with ink, from the text's origin.
    const inkOf = (text, font, width, height) => {
      const margin = 20;
      canvas.width = Math.ceil(width) + 2 * margin;
      canvas.height = Math.ceil(height) * 2;
      context.font = font;
      context.textBaseline = "middle";
      context.fillText(text, margin, canvas.height / 2);
      const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
      const columns = [];
      for (let x = 0; x < canvas.width; x++) {
        for (let y = 0; y < canvas.height; y++) {
          if (data[(y * canvas.width + x) * 4 + 3] > 96) {
            columns.push(x - margin);
            break;
          }
        }
      }
      return { left: columns[0], right: columns.at(-1) + 1 };
    };
    for (const key of document.querySelectorAll("#calculator button")) {
      const range = document.createRange();
      range.selectNodeContents(key);
      const text = range.getBoundingClientRect();
      const style = getComputedStyle(key);
      const glyphs = inkOf(key.textContent, `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`, text.width, text.height);
      const ink = { left: text.left + glyphs.left, right: text.left + glyphs.right };
      const box = key.getBoundingClientRect();
      const inner = { left: box.left + 1, right: box.right - 1 };
      const lean = Math.abs(ink.left - inner.left - (inner.right - ink.right));
      // Glyphs sit a little off their advance's middle, and small text on whole pixels.
      if (ink.left < inner.left || ink.right > inner.right || lean > Math.max(3, 0.1 * (ink.right - ink.left))) {
        const at = (span) => `${span.left.toFixed(1)}–${span.right.toFixed(1)}`;
        outside.push(`${key.dataset.caption}: ink ${at(ink)}, inside the key ${at(inner)}`);
      }
    }
    return outside;
  });
}

// The calculator on a screen of the page's size: its box, each key's box
// and font size, and the display's font size, to hold against the table.
export function geometry(driver) {
  return driver.evaluate(() => {
    const { layout } = window.jisuanji;
    const box = (element) => {
      const { left, top, width, height } = element.getBoundingClientRect();
      return { left, top, width, height };
    };
    const id = (c) => (c.index >= 0 ? `${c.name}_${c.index}` : c.name);
    return {
      viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      calculator: box(document.getElementById("calculator")),
      controls: layout.controls.map((c) => {
        const element = document.getElementById(id(c));
        return {
          ...c,
          box: box(element),
          fontSize: parseFloat(getComputedStyle(element).fontSize),
          touchAction: getComputedStyle(element).touchAction,
        };
      }),
      focusRing: getComputedStyle(document.activeElement).outlineStyle,
    };
  });
}

// What is wrong with a filled screen's layout: keys too small to touch,
// keys out of their order or overlapping, text stretched unevenly.
export function phoneLayoutFaults(g) {
  const faults = [];
  const keys = g.controls.filter((c) => c.role === "key");
  for (const k of keys) {
    if (k.box.height < 44 || k.box.width < 24) faults.push(`${k.caption} is ${k.box.width.toFixed(1)}×${k.box.height.toFixed(1)}`);
    if (k.touchAction !== "manipulation") faults.push(`${k.caption} zooms on a double tap`);
  }
  for (const a of g.controls) {
    for (const b of g.controls) {
      // The same order both ways, and no overlap where the table has none.
      for (const [start, size, edge] of [["left", "width", "left"], ["top", "height", "top"]]) {
        if (Math.sign(a[start] - b[start]) !== Math.sign(Math.round(a.box[edge] - b.box[edge]))) {
          faults.push(`${a.name}/${b.name} out of order along ${edge}`);
        }
        const apart = a[start] + a[size] <= b[start];
        if (apart && a.box[edge] + a.box[size] > b.box[edge] + 0.01) faults.push(`${a.name} overlaps ${b.name}`);
      }
    }
  }
  const scales = new Set(g.controls.map((c) => (c.fontSize / c.pixels).toFixed(3)));
  if (scales.size !== 1) faults.push(`text scaled unevenly: ${[...scales]}`);
  return [...new Set(faults)];
}
