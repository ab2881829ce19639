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

  function start(engine) {
    const text = (pointer) => engine.UTF8ToString(pointer);
    const layout = JSON.parse(text(engine._jisuanji_layout()));
    const px = (twips) => `${twips / layout.twipsPerPixel}px`;
    const calculator = byId("calculator");
    const report = byId("report");
    const off = byId("off");
    const stage = byId("stage");
    calculator.style.width = px(layout.width);
    calculator.style.height = px(layout.height);
    document.title = layout.title;
    report.querySelector("button").textContent = layout.reportButton;

    let display = null;
    let firstKey = null;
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
      Object.assign(element.style, {
        left: px(control.left), top: px(control.top), width: px(control.width), height: px(control.height),
        fontFamily: `"${control.face}"`, fontSize: `${control.pixels}px`,
      });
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
      }
    }
    report.addEventListener("close", () => pressedLast && pressedLast.focus());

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

    // A narrow screen (a phone) gets the whole window, scaled to its width.
    const natural = { width: layout.width / layout.twipsPerPixel + 2, height: layout.height / layout.twipsPerPixel + 2 };
    function fit() {
      const room = document.documentElement.clientWidth - 16;
      const scale = Math.min(1, room / natural.width);
      stage.style.transform = scale < 1 ? `scale(${scale})` : "";
      stage.style.height = `${natural.height * scale}px`;
    }
    window.addEventListener("resize", fit);
    fit();

    byId("loading").hidden = true;
    calculator.hidden = false;
    firstKey.focus();
    // Served as an app (the site folder names a manifest), the page keeps
    // itself for offline use; opened from a file it needs nothing of that.
    if ("serviceWorker" in navigator && document.querySelector('link[rel="manifest"]')) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
    window.jisuanji = Object.freeze({ layout });
    performance.mark("jisuanji-ready");
    document.documentElement.dataset.ready = "true";
  }

  if (typeof WebAssembly !== "object" || typeof createJisuanji !== "function") {
    fail();
    return;
  }
  createJisuanji().then(start).catch(fail);
})();
