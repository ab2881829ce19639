#!/usr/bin/python3
"""Prints where each key of a running calculator is, found by its accessible
name over AT-SPI: a line "NAME X Y" a key, X and Y the middle of the key on
the screen. For tests that click keys without knowing the window's layout.

    tests/key_places.py PID
"""
import sys
import time

import pyatspi


def main(pid):
    for _ in range(300):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid or app.childCount == 0:
                continue
            for child in app[0]:
                if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    print(child.name, box.x + box.width // 2, box.y + box.height // 2)
            return 0
        time.sleep(0.1)
    print("key_places: no calculator with process id %d on the accessibility bus" % pid, file=sys.stderr)
    return 1


sys.exit(main(int(sys.argv[1])))
