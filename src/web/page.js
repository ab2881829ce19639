// Builds the calculator window from the engine's control table and wires
// each key to the engine's handler. By default the page handles no typing
// of its own (the browser's Tab, Space and Enter on the focused key remain);
// keyboard typing is the user's choice, in the display's menu, as in the
// window, and remembered.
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
    // The window's texts, from the control table (the title is in the page
    // already, written from the same table when the page was built).
    calculator.setAttribute("aria-label", layout.title);
    byId("report-title").textContent = layout.title;
    const reportButton = report.querySelector("button");
    reportButton.textContent = layout.reportButton;
    const menu = byId("display-menu");
    const copyItem = byId("copy");
    const typingItem = byId("typing");
    copyItem.textContent = layout.copyItem;
    typingItem.textContent = layout.typingItem;

    let display = null;
    let firstKey = null;
    const placed = [];
    const buttons = new Map(); // key number → its button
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
        buttons.set(control.key, element);
        if (!firstKey) firstKey = element;
      } else {
        element.className = "label";
      }
      if (control.role === "display") {
        element.classList.add("display");
        element.setAttribute("role", "status");
        element.setAttribute("aria-description", layout.displayDescription);
        element.tabIndex = 0; // so that Ctrl+C and the menu key reach it
        element.style.setProperty("--display-colour", `rgb(${layout.displayColour.join(",")})`);
        element.style.background = "var(--display-colour)";
        element.style.color = `rgb(${layout.displayTextColour.join(",")})`;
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
      show(text(engine._jisuanji_display()));
      if (error > 0) {
        byId("report-text").textContent = text(engine._jisuanji_error_text(error));
        pressedLast = button;
        report.showModal();
        placeReport();
      }
    }
    // Over the calculator, as the window's box stands over the window, and
    // inside the screen, also after the screen turns.
    function placeReport() {
      if (!report.open) return;
      const over = calculator.getBoundingClientRect();
      const box = report.getBoundingClientRect();
      const root = document.documentElement;
      const centred = (from, length, size, room) => Math.max(0, Math.min(from + (length - size) / 2, room - size));
      report.style.left = `${centred(over.left, over.width, box.width, root.clientWidth)}px`;
      report.style.top = `${centred(over.top, over.height, box.height, root.clientHeight)}px`;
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
    // A click on the box, or behind it, may leave the focus on the box
    // itself rather than its button: Enter and Space answer it all the same,
    // and the click does not take the focus from the button.
    report.addEventListener("keydown", (event) => {
      if ((event.key === "Enter" || event.key === " ") && event.target !== reportButton) answer(event);
    });
    report.addEventListener("mousedown", (event) => {
      if (event.target !== reportButton) event.preventDefault();
    });
    report.addEventListener("click", () => {
      if (report.open && document.activeElement !== reportButton) reportButton.focus();
    });

    // 關機 ends the calculator; a page cannot close its tab, so it says so
    // and offers a fresh start.
    function turnOff() {
      stage.hidden = true; // the note stands where the calculator stood
      off.hidden = false;
      byId("restart").focus();
    }
    byId("restart").addEventListener("click", () => {
      engine._jisuanji_start();
      show("");
      off.hidden = true;
      stage.hidden = false;
      firstKey.focus();
    });

    // Where the controls stand. On a desktop with room, as in the window:
    // twips / 15 at zoom 1. On a phone, or any screen narrower than the
    // window, the calculator fills the screen. Text grows alike in both
    // directions, never stretched, and never below what a phone shows
    // legibly.
    const twips = layout.twipsPerPixel;
    const natural = { width: layout.width / twips, height: layout.height / twips };
    const across = axis(layout.controls, "left", "width", layout.width);
    const down = axis(layout.controls, "top", "height", layout.height);
    const asIs = { keysX: 1, restX: 1, keysY: 1, restY: 1, text: 1 };
    const leastText = 11; // CSS px
    // In portrait the keys' share of the width grows faster than the gaps'
    // (so the narrow keys keep 24 px at 320 px; narrower still, the gaps
    // give more of theirs), and the rows take the height left, up to 2.5
    // times their height (or the text's scale, if more); where that would
    // not fill (landscape), all grows alike.
    function filling(width, height) {
      const gaps = Math.min(0.5, Math.max(0.2, 0.2 + (0.3 * (width - 278)) / 40));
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
    let filled = false;
    let displayPixels = 0;
    const displayControl = layout.controls.find((c) => c.role === "display");
    // The advance of "x" in a control's face at its own size, unscaled.
    function advanceOfX(control) {
      const probe = document.createElement("span");
      probe.textContent = "x";
      Object.assign(probe.style, { font: `${control.pixels}px "${control.face}"`, position: "absolute", visibility: "hidden" });
      document.body.append(probe);
      const width = probe.getBoundingClientRect().width;
      probe.remove();
      return width;
    }

    function fit() {
      const root = document.documentElement;
      filled = touch.matches || root.clientWidth < natural.width + 2 + 16;
      document.body.classList.toggle("fill", filled);
      const scale = filled ? filling(root.clientWidth - 2, root.clientHeight - 2) : asIs;
      const x = (at) => across.at(at, scale.keysX / twips, scale.restX / twips);
      const y = (at) => down.at(at, scale.keysY / twips, scale.restY / twips);
      for (const { control, element } of placed) {
        Object.assign(element.style, {
          left: `${x(control.left)}px`,
          top: `${y(control.top)}px`,
          width: `${x(control.left + control.width) - x(control.left)}px`,
          height: `${y(control.top + control.height) - y(control.top)}px`,
          fontSize: `${Math.max(control.pixels * scale.text, filled ? leastText : 0)}px`,
        });
        if (element === display) displayPixels = parseFloat(element.style.fontSize);
      }
      // Where the window's label puts its text: inside its frame (the
      // border here) by half an "x" of its face in whole pixels, as a
      // framed Qt label indents it.
      const inset = Math.floor(Math.round(advanceOfX(displayControl)) / 2) * scale.text;
      display.style.padding = `${inset}px 0 0 ${inset}px`;
      calculator.style.width = `${x(layout.width)}px`;
      calculator.style.height = `${y(layout.height)}px`;
      fitDisplay();
      placeReport();
    }

    // Every display text whole. On a filled screen the text shrinks to the
    // display's width, and where that would be too small to read it wraps
    // instead; at the window's own size it keeps the window's look, and a
    // cut text fades out at the edge, whole in the display's tooltip (and
    // in the menu's copy).
    function show(shown) {
      display.textContent = shown;
      fitDisplay();
    }
    function fitDisplay() {
      const style = display.style;
      style.fontSize = `${displayPixels}px`;
      style.whiteSpace = "";
      style.wordBreak = "";
      const padding = getComputedStyle(display);
      const room = {
        width: display.clientWidth - parseFloat(padding.paddingLeft) - parseFloat(padding.paddingRight),
        height: display.clientHeight - parseFloat(padding.paddingTop) - parseFloat(padding.paddingBottom),
      };
      const range = document.createRange();
      range.selectNodeContents(display);
      const inked = () => range.getBoundingClientRect();
      const wide = inked().width;
      if (filled && wide > room.width) {
        // The widest face that fits, a hair under so that rounding cannot cut it.
        const oneLine = (displayPixels * room.width) / wide - 0.05;
        if (oneLine >= Math.max(leastText, displayPixels / 2)) {
          style.fontSize = `${oneLine}px`;
        } else {
          style.whiteSpace = "pre-wrap";
          style.wordBreak = "break-all";
          let size = displayPixels / 2;
          style.fontSize = `${size}px`;
          while (size > leastText && inked().height > room.height) {
            size = Math.max(leastText, size * 0.9);
            style.fontSize = `${size}px`;
          }
        }
      }
      const box = inked();
      const cut = box.width > room.width + 0.5 || box.height > room.height + 0.5;
      display.toggleAttribute("data-cut", cut);
      display.title = cut ? display.textContent : "";
    }

    // The display's menu, as in the window: 複製 copies the whole text,
    // 鍵盤輸入 turns typing on or off. A right click, the menu key or a long
    // press opens it; Ctrl+C on the display copies too.
    function copyDisplay() {
      const whole = display.textContent;
      const put = (event) => {
        event.clipboardData.setData("text/plain", whole);
        event.preventDefault();
      };
      document.addEventListener("copy", put);
      const copied = document.execCommand("copy");
      document.removeEventListener("copy", put);
      if (!copied) navigator.clipboard?.writeText(whole).catch(() => {});
    }
    function openMenu(x, y) {
      typingItem.setAttribute("aria-checked", String(typing));
      menu.hidden = false;
      const root = document.documentElement;
      const box = menu.getBoundingClientRect();
      menu.style.left = `${Math.max(0, Math.min(x, root.clientWidth - box.width))}px`;
      menu.style.top = `${Math.max(0, Math.min(y, root.clientHeight - box.height))}px`;
      copyItem.focus();
    }
    function closeMenu() {
      if (menu.hidden) return;
      menu.hidden = true;
      if (menu.contains(document.activeElement)) display.focus();
    }
    display.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      const at = display.getBoundingClientRect();
      // The menu key gives no place: under the display's corner then.
      openMenu(event.clientX || at.left + 8, event.clientY || at.top + 8);
    });
    let longPress = null;
    const endLongPress = () => clearTimeout(longPress);
    display.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "touch") return;
      longPress = setTimeout(() => openMenu(event.clientX, event.clientY), 500);
    });
    for (const type of ["pointerup", "pointercancel", "pointerleave"]) display.addEventListener(type, endLongPress);
    copyItem.addEventListener("click", () => {
      copyDisplay();
      closeMenu();
    });
    typingItem.addEventListener("click", () => {
      setTyping(!typing);
      closeMenu();
    });
    menu.addEventListener("keydown", (event) => {
      const items = [copyItem, typingItem];
      const at = items.indexOf(document.activeElement);
      if (event.key === "Escape") closeMenu();
      else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        items[(at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length].focus();
      } else if (event.key !== "Tab") return;
      event.preventDefault();
      if (event.key === "Tab") closeMenu();
    });
    document.addEventListener("pointerdown", (event) => menu.contains(event.target) || closeMenu());

    // Keyboard typing, the user's choice, remembered for the next visit:
    // the window's key map, each key through the same path as a click.
    const remembered = "jisuanji.keyboard";
    const typedKey = new Map(layout.typing.map((t) => [t.name, t.key]));
    let typing = false;
    function setTyping(on) {
      typing = on;
      try {
        if (on) localStorage.setItem(remembered, "on");
        else localStorage.removeItem(remembered);
      } catch {
        // No storage here (a private window, a locked-down file): for this visit only.
      }
      for (const [key, button] of buttons) {
        const labels = layout.typing.filter((t) => t.key === key).map((t) => t.label);
        button.title = on && labels.length > 0 ? layout.typedTooltip + labels.join(layout.typedOr) : "";
      }
    }
    try {
      setTyping(localStorage.getItem(remembered) === "on");
    } catch {
      setTyping(false);
    }
    let shownPressed = null;
    let pressedTimer = 0;
    document.addEventListener("keydown", (event) => {
      // While the box or the menu is open, they take the keys.
      if (report.open || !menu.hidden || stage.hidden || event.altKey) return;
      const command = event.ctrlKey || event.metaKey;
      if (command && event.key.toLowerCase() === "c" && (typing || document.activeElement === display)) {
        event.preventDefault();
        copyDisplay();
        return;
      }
      if (!typing || command) return;
      const key = typedKey.get(event.key) ?? typedKey.get(event.key.toLowerCase());
      if (key === undefined) return;
      event.preventDefault();
      const button = buttons.get(key);
      button.click();
      // The button shows the press for a moment.
      shownPressed?.classList.remove("pressed");
      clearTimeout(pressedTimer);
      button.classList.add("pressed");
      shownPressed = button;
      pressedTimer = setTimeout(() => button.classList.remove("pressed"), 100);
    });

    // Shown before it is fitted: a hidden display has no width to fit to.
    byId("loading").hidden = true;
    calculator.hidden = false;
    window.addEventListener("resize", fit);
    touch.addEventListener("change", fit);
    fit();
    // Measured again once the page's faces are in: until then a fallback
    // face stood in for them.
    document.fonts?.ready.then(fit);

    // The focus ring is for keyboard use: a key press shows it, a tap or a
    // click hides it.
    const root = document.documentElement;
    document.addEventListener("keydown", () => (root.dataset.input = "keyboard"), true);
    document.addEventListener("pointerdown", () => delete root.dataset.input, true);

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
