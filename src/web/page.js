// Builds the calculator window from the engine's control table and wires
// each key to the engine's handler; the page adds no keyboard handling of
// its own (the browser's Tab, Space and Enter on the focused key remain).
"use strict";
(() => {
  const byId = (id) => document.getElementById(id);

  function fail() {
    byId("loading").hidden = true;
    byId("failure").hidden = false;
  }

  // One axis of the window, stretched piecewise: the stretches of it that
  // keys cover by one scale, the rest (margins, gaps between keys, the
  // labels' rows) by another, so that every key keeps its order and its
  // neighbours at any size.
  function axis(controls, start, size, total) {
    const edges = [...new Set([0, total, ...controls.flatMap((c) => [c[start], c[start] + c[size]])])];
    edges.sort((a, b) => a - b);
    const keyed = edges
      .slice(1)
      .map((end, i) => controls.some((c) => c.role === "key" && c[start] <= edges[i] && c[start] + c[size] >= end));
    const keys = keyed.reduce((sum, k, i) => sum + (k ? edges[i + 1] - edges[i] : 0), 0);
    return {
      keys,
      rest: total - keys,
      // Where a point (in twips) lands, with the two scales (px per twip).
      at(point, keyScale, restScale) {
        let out = 0;
        for (let i = 0; i < keyed.length && edges[i] < point; i++) {
          out += (Math.min(point, edges[i + 1]) - edges[i]) * (keyed[i] ? keyScale : restScale);
        }
        return out;
      },
    };
  }

  function start(engine) {
    const text = (pointer) => engine.UTF8ToString(pointer);
    const layout = JSON.parse(text(engine._jisuanji_layout()));
    const calculator = byId("calculator");
    const report = byId("report");
    const off = byId("off");
    const stage = byId("stage");
    // The window's texts, from the control table.
    document.title = layout.title;
    calculator.setAttribute("aria-label", layout.title);
    byId("report-title").textContent = layout.title;
    report.querySelector("button").textContent = layout.reportButton;

    let display = null;
    let firstKey = null;
    const placed = [];
    // In reading order: the banner and the display, top down, then the keys
    // in their tab order, which the document order makes theirs (from 0).
    const controls = [...layout.controls].sort(
      (a, b) => (a.role === "key") - (b.role === "key") || (a.role === "key" ? a.tabIndex - b.tabIndex : a.top - b.top),
    );
    for (const control of controls) {
      const element = document.createElement(control.key >= 0 ? "button" : "div");
      element.id = control.index >= 0 ? `${control.name}_${control.index}` : control.name;
      element.textContent = control.shown;
      // The face the engine chose, from the page's own: its weight and
      // width are in its outlines.
      element.style.fontFamily = `"${control.face}"`;
      placed.push({ control, element });
      if (control.key >= 0) {
        element.type = "button";
        element.dataset.caption = control.caption;
        element.setAttribute("aria-label", control.accessibleName);
        element.addEventListener("click", () => press(control.key, element));
        if (!firstKey) firstKey = element;
      } else {
        element.className = "label";
      }
      if (control.role === "display") {
        element.classList.add("display");
        element.setAttribute("role", "status");
        element.setAttribute("aria-description", layout.displayDescription);
        element.style.background = `rgb(${layout.displayColour.join(",")})`;
        display = element;
      }
      calculator.append(element);
    }

    let pressedLast = null;
    function press(key, button) {
      const error = engine._jisuanji_press(key);
      if (!engine._jisuanji_is_on()) {
        turnOff();
        return;
      }
      display.textContent = text(engine._jisuanji_display());
      if (error > 0) {
        byId("report-text").textContent = text(engine._jisuanji_error_text(error));
        pressedLast = button;
        report.showModal();
        // Over the calculator, as the window's box stands over the window.
        const over = calculator.getBoundingClientRect();
        const box = report.getBoundingClientRect();
        const root = document.documentElement;
        const centred = (from, length, size, room) => Math.max(0, Math.min(from + (length - size) / 2, room - size));
        report.style.left = `${centred(over.left, over.width, box.width, root.clientWidth)}px`;
        report.style.top = `${centred(over.top, over.height, box.height, root.clientHeight)}px`;
      }
    }
    // Answering the box gives the focus back to the key at once, not from
    // the later "close" event, which could take it from the next key pressed.
    function answer(event) {
      event.preventDefault();
      report.close();
      pressedLast?.focus();
    }
    report.querySelector("form").addEventListener("submit", answer);
    report.addEventListener("cancel", answer);

    // 關機 ends the calculator; a page cannot close its tab, so it says so
    // and offers a fresh start.
    function turnOff() {
      stage.hidden = true; // the note stands where the calculator stood
      off.hidden = false;
      byId("restart").focus();
    }
    byId("restart").addEventListener("click", () => {
      engine._jisuanji_start();
      display.textContent = "";
      off.hidden = true;
      stage.hidden = false;
      firstKey.focus();
    });

    // Where the controls stand. On a desktop with room, as in the window:
    // twips ÷ 15 at zoom 1. On a phone, or any screen narrower than the
    // window, the calculator fills the screen. Text grows alike in both
    // directions, never stretched.
    const twips = layout.twipsPerPixel;
    const natural = { width: layout.width / twips, height: layout.height / twips };
    const across = axis(layout.controls, "left", "width", layout.width);
    const down = axis(layout.controls, "top", "height", layout.height);
    const asIs = { keysX: 1, restX: 1, keysY: 1, restY: 1, text: 1 };
    // In portrait the keys' share of the width grows faster than the gaps'
    // (so the narrow keys keep 24 px at 320 px), and the rows take the
    // height left, up to 2.5 times their height (or the text's scale, if
    // more); where that would not fill (landscape), all grows alike.
    function filling(width, height) {
      const gaps = 0.5;
      const textScale = width / ((across.keys + gaps * across.rest) / twips);
      const rows = (height - (down.rest / twips) * textScale) / (down.keys / twips);
      if (rows >= textScale) {
        const keysY = Math.min(rows, Math.max(textScale, 2.5));
        return { keysX: textScale, restX: gaps * textScale, keysY, restY: textScale, text: textScale };
      }
      const all = Math.min(width / natural.width, height / natural.height);
      return { keysX: all, restX: all, keysY: all, restY: all, text: all };
    }
    const touch = matchMedia("(pointer: coarse)");
    function fit() {
      const root = document.documentElement;
      const fill = touch.matches || root.clientWidth < natural.width + 2 + 16;
      document.body.classList.toggle("fill", fill);
      const scale = fill ? filling(root.clientWidth - 2, root.clientHeight - 2) : asIs;
      const x = (at) => across.at(at, scale.keysX / twips, scale.restX / twips);
      const y = (at) => down.at(at, scale.keysY / twips, scale.restY / twips);
      for (const { control, element } of placed) {
        Object.assign(element.style, {
          left: `${x(control.left)}px`,
          top: `${y(control.top)}px`,
          width: `${x(control.left + control.width) - x(control.left)}px`,
          height: `${y(control.top + control.height) - y(control.top)}px`,
          fontSize: `${control.pixels * scale.text}px`,
        });
      }
      // Where the window's label puts its text: past its frame and a margin.
      display.style.padding = `${9 * scale.text}px 0 0 ${9 * scale.text}px`;
      calculator.style.width = `${x(layout.width)}px`;
      calculator.style.height = `${y(layout.height)}px`;
    }
    window.addEventListener("resize", fit);
    touch.addEventListener("change", fit);
    fit();

    // The focus ring is for keyboard use: a key press shows it, a tap or a
    // click hides it.
    const root = document.documentElement;
    document.addEventListener("keydown", () => (root.dataset.input = "keyboard"), true);
    document.addEventListener("pointerdown", () => delete root.dataset.input, true);

    byId("loading").hidden = true;
    calculator.hidden = false;
    firstKey.focus();
    // Served as an app (the site folder names a manifest), the page keeps
    // itself for offline use; opened from a file it needs nothing of that.
    if ("serviceWorker" in navigator && document.querySelector('link[rel="manifest"]')) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
    // For the tests: the table the page was built from, and the error texts.
    window.jisuanji = Object.freeze({ layout, errorText: (number) => text(engine._jisuanji_error_text(number)) });
    performance.mark("jisuanji-ready");
    root.dataset.ready = "true";
  }

  if (typeof WebAssembly !== "object" || typeof createJisuanji !== "function") {
    fail();
    return;
  }
  createJisuanji().then(start).catch(fail);
})();
