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
// captions too small to read, keys out of their order or overlapping, text
// stretched unevenly. Below 320 px the keys may be 22 px wide: the gaps
// between them are all but gone there.
export function phoneLayoutFaults(g) {
  const faults = [];
  const leastWidth = g.viewport.width >= 320 ? 24 : 22;
  const keys = g.controls.filter((c) => c.role === "key");
  for (const k of keys) {
    if (k.box.height < 44 || k.box.width < leastWidth) faults.push(`${k.caption} is ${k.box.width.toFixed(1)}×${k.box.height.toFixed(1)}`);
    if (k.touchAction !== "manipulation") faults.push(`${k.caption} zooms on a double tap`);
  }
  for (const c of g.controls) if (c.fontSize < 11) faults.push(`${c.name} ${c.caption}: ${c.fontSize}px text`);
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
  // Alike, but for the captions held at the least legible size.
  const grown = g.controls.filter((c) => c.fontSize > 11.01);
  const scales = new Set(grown.map((c) => (c.fontSize / c.pixels).toFixed(3)));
  if (scales.size !== 1) faults.push(`text scaled unevenly: ${[...scales]}`);
  return [...new Set(faults)];
}

// Presses keys by their captions, in the page's own script: quicker than
// real clicks where what is checked is what the display shows afterwards.
export const pressInPage = (driver, keys) =>
  driver.evaluate((captions) => {
    for (const caption of captions) document.querySelector(`button[data-caption="${caption}"]`).click();
  }, keys);

// Displays longer than the window's display holds, each from real keys; the
// last wraps on a phone rather than shrink past reading.
const squared = "9 x^2 x^2 x^2 x^2 x^2 x^2 x^2 +/- -".split(" ");
export const longDisplays = [
  { keys: squared, shown: "-1.39008452377145E+122-" },
  { keys: [...squared, "1", "2"], shown: "-1.39008452377145E+122-12" },
  { keys: ["5", "+", ...Array(38).fill("0")], shown: `5+${"0".repeat(38)}` },
];

// What the display shows after AC and the keys: its text, whether the page
// fills the screen, the text's size, whether all of its ink lies inside the
// display, and the sign and tooltip of a cut text.
export async function displayAfter(driver, keys) {
  await pressInPage(driver, ["AC", ...keys]);
  return driver.evaluate(() => {
    const display = document.querySelector("[role=status]");
    const range = document.createRange();
    range.selectNodeContents(display);
    const ink = range.getBoundingClientRect();
    const box = display.getBoundingClientRect();
    return {
      shown: display.textContent,
      filled: document.body.classList.contains("fill"),
      fontSize: parseFloat(getComputedStyle(display).fontSize),
      whole: ink.left >= box.left && ink.right <= box.right - 1 && ink.top >= box.top && ink.bottom <= box.bottom - 1,
      cut: display.hasAttribute("data-cut") && getComputedStyle(display, "::after").content !== "none",
      tooltip: display.title,
    };
  });
}

// What is wrong with the long displays on the screen the page has now: on
// a filled screen each must be whole and legible; at the window's size, a
// cut one must say so and give its whole text as the tooltip.
export async function longDisplayFaults(driver) {
  const faults = [];
  for (const { keys, shown } of longDisplays) {
    const d = await displayAfter(driver, keys);
    if (d.shown !== shown) faults.push(`${keys.join(" ")} shows ${d.shown}`);
    else if (d.filled && !(d.whole && d.fontSize >= 11 && !d.cut)) faults.push(`${shown}: ${JSON.stringify(d)}`);
    else if (!d.filled && !d.whole && !(d.cut && d.tooltip === shown)) faults.push(`${shown} cut unseen: ${JSON.stringify(d)}`);
  }
  const short = await displayAfter(driver, ["5", "+", "3"]);
  if (!short.whole || short.cut || short.tooltip !== "") faults.push(`5+3: ${JSON.stringify(short)}`);
  return faults;
}

const middleOf = (driver, css) =>
  driver.evaluate((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, css);

const nextFrame = (driver) =>
  driver.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// After an error, a real click on key 7 behind the box, then the answering
// key typed: whether the box is still open, and what the display shows
// after 7 is pressed again (the calculator takes keys once it is answered).
export async function answerAfterStrayClick(driver, answerKey) {
  await pressInPage(driver, ["AC"]);
  for (const key of ["9", "/", "/"]) await driver.click(keyCss(key));
  const seven = await middleOf(driver, keyCss("7"));
  await driver.clickAt(seven.x, seven.y);
  await driver.type([answerKey]);
  const open = await driver.evaluate(() => document.getElementById("report").open);
  if (!open) await driver.click(keyCss("7"));
  return { open, display: await displayText(driver) };
}

// The error box after the screen turns: inside the screen, its button too,
// and still over the calculator.
export async function reportAfterTurning(driver, [width, height]) {
  await pressInPage(driver, ["AC"]);
  for (const key of ["9", "/", "/"]) await driver.click(keyCss(key));
  await driver.resize(height, width);
  await nextFrame(driver);
  return driver.evaluate(() => {
    const root = document.documentElement;
    const within = (r) => r.left >= 0 && r.top >= 0 && r.right <= root.clientWidth && r.bottom <= root.clientHeight;
    const box = document.getElementById("report").getBoundingClientRect();
    const over = document.getElementById("calculator").getBoundingClientRect();
    const middle = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    return {
      inside: within(box) && within(document.querySelector("#report button").getBoundingClientRect()),
      overCalculator: middle.x > over.left && middle.x < over.right && middle.y > over.top && middle.y < over.bottom,
    };
  });
}

// Opens the display's menu with a real right click; gives its items.
export async function openDisplayMenu(driver) {
  const at = await middleOf(driver, "[role=status]");
  await driver.clickAt(at.x, at.y, 2);
  return driver.evaluate(() => ({
    open: !document.getElementById("display-menu").hidden,
    items: [...document.querySelectorAll("#display-menu button")].map((b) => [b.textContent, b.getAttribute("aria-checked")]),
  }));
}

// Typing, from a fresh page: what typed keys show with typing off, then on
// (turned on in the menu) the display after each typed sequence, and the
// tooltip a key gets.
export async function typingSeen(driver, sequences) {
  await pressInPage(driver, ["AC"]);
  await driver.type(["1", "2"]);
  const off = await displayText(driver);
  const menu = await openDisplayMenu(driver);
  await driver.click("#typing");
  const shown = [];
  for (const keys of sequences) {
    await driver.type(keys);
    shown.push(await displayText(driver));
  }
  const tooltip = await driver.evaluate(() => document.querySelector('button[data-caption="x"]').title);
  return { off, menu, shown, tooltip };
}

// What 複製 and Ctrl+C on the display put on the clipboard, as the copy
// events carry it, after the keys.
export async function copiedAfter(driver, keys) {
  await driver.evaluate(() => {
    window.copied = [];
    window.addEventListener("copy", (event) => window.copied.push(event.clipboardData.getData("text/plain")));
  });
  await pressInPage(driver, ["AC", ...keys]);
  await openDisplayMenu(driver);
  await driver.click("#copy");
  await driver.evaluate(() => document.querySelector("[role=status]").focus());
  await driver.type(["c"], ["Control"]);
  return driver.evaluate(() => window.copied);
}

// An inline script put into the page afterwards: whether it ran, and
// whether the page's policy refused it.
export function injectedScript(driver) {
  return driver.evaluate(
    () =>
      new Promise((resolve) => {
        const refused = (event) => resolve({ ran: window.injected === true, refused: event.violatedDirective });
        document.addEventListener("securitypolicyviolation", refused, { once: true });
        const script = document.createElement("script");
        script.textContent = "window.injected = true;";
        document.body.append(script);
        if (window.injected) resolve({ ran: true, refused: null });
        // No refusal at all would leave this waiting: bounded.
        setTimeout(() => resolve({ ran: window.injected === true, refused: null }), 5000);
      }),
  );
}
