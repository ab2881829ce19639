#!/usr/bin/python3
"""The calculator as a screen reader sees it, over AT-SPI: a frame titled
計算機, keys with their accessible names that can be pressed, and a display
whose text can be read and whose changes are announced; and while an error
box is open, the keys refuse a screen reader's presses as they refuse the
mouse's, and no second box opens over the first.

Run inside a private session bus and X server:
    dbus-run-session -- tests/x_server.sh /usr/bin/python3 tests/atspi_test.py APP LAYOUT_DUMP

LAYOUT_DUMP prints the control table, whose keys' accessible names the
frame's buttons must be.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def find_application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


def settle(seconds=1.0):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def press(key):
    """A screen reader's press: Qt shows it for 100 ms before it clicks, and
    a second press of the same key in that time is one click."""
    key.queryAction().doAction(0)
    settle(0.3)


def buttons(accessible):
    for child in accessible:
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield child
        yield from buttons(child)


def boxes(app):
    return [w for w in app if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and w.getState().contains(
        pyatspi.STATE_SHOWING)]


def main(app_path, layout_dump):
    layout = json.loads(subprocess.run([layout_dump], capture_output=True, text=True, check=True, timeout=60).stdout)
    key_names = {c["accessibleName"] for c in layout["controls"] if c["role"] == "key"}
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([app_path], env=env, stderr=subprocess.PIPE, text=True)
    try:
        app = find_application("jisuanji")
        if app is None:
            check(False, "the calculator shows up on the accessibility bus")
            return
        frame = app[0]
        check(frame.getRole() == pyatspi.ROLE_FRAME, "the top level is a frame")
        check(frame.name == "計算機", "the frame is named 計算機")
        keys = {child.name: child for child in frame if child.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        check(keys.keys() == key_names, "the table's keys, by their accessible names")
        displays = [child for child in frame if child.description == "顯示"]
        check(len(displays) == 1, "one display, described as 顯示")
        display = displays[0]

        changes = []
        pyatspi.Registry.registerEventListener(
            lambda event: changes.append((event.type, event.any_data)), "object:text-changed")
        for name in ("1", "2", "加"):
            keys[name].queryAction().doAction(0)
        settle()

        text = display.queryText()
        check(text.getText(0, -1) == "12+" and text.characterCount == 3, "the display's text reads 12+")
        inserted = [data for kind, data in changes if kind.endswith(":insert")]
        check(inserted == ["1", "12", "12+"], "each change of the display is announced: %s" % inserted)

        for name in ("全部清除", "9", "除", "0", "除"):  # 9/0/: division by zero
            press(keys[name])
        check(len(boxes(app)) == 1, "an error opens its box")
        for name in ("5", "除"):
            press(keys[name])
        check(text.getText(0, -1) == "9/0" and len(boxes(app)) == 1,
              "with the box open, pressed keys change nothing and open no second box")
        for answer in buttons(boxes(app)[0] if boxes(app) else []):
            press(answer)
        press(keys["5"])
        check(not boxes(app) and text.getText(0, -1) == "9/05", "answered, the box lets the keys work again")
    finally:
        process.terminate()
        _, errors = process.communicate()
    check("Recursive call" not in errors, "no box was opened inside another")


main(sys.argv[1], sys.argv[2])
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
