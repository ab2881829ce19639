#!/usr/bin/env bash
# The window program's error box under a real X server: however a box is
# closed (a key sent by another program, which may leave the key held down,
# or its window destroyed from outside), the next error shows a box again;
# no key typed right after an answer is lost, and every error of a quick
# run shows its box; and a couple of hundred boxes leave resident memory
# flat. With --window-manager the same under openbox, but for the quick
# and the memory runs.
# Run inside a session bus, under tests/x_server.sh: keys are found by
# their accessible names (tests/key_places.py).
set -euo pipefail
app=${1:?usage: error_box_test.sh JISUANJI [--window-manager]}
here=$(dirname "$0")
failures=0
# How many boxes the long runs show. Under the sanitizers, which look there
# for memory faults rather than for timing or growth, a tenth as many.
many=200
[[ ${JISUANJI_SANITIZED:-0} == 1 ]] && many=20
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
    echo "error_box: $((failures == 0 ? 1 : 0)) passed, $failures failed"
    exit $((failures != 0))
}
# With --window-manager, under openbox, as on a desktop: the window
# manager reparents, focuses and unmaps the windows in its own time.
managed=false
if [[ ${2:-} == --window-manager ]]; then
    managed=true
    openbox --sm-disable 2>/dev/null &
    manager=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$manager" 2>/dev/null || { echo "FAIL: openbox did not start"; exit 1; }
        sleep 0.02
    done
fi

declare -A at  # where each key is on the screen, by accessible name
appLog=$(mktemp)
trap 'rm -f "$appLog"' EXIT
start() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$app" "$@" 2>"$appLog" &
    pid=$!
    # However long a loaded machine takes to show it, up to two minutes,
    # while it runs. A search fails now and then under a window manager,
    # whose frames come and go while it looks at them.
    main=
    for _ in $(seq 6000); do
        main=$(shownWindows | head -1)
        [[ -n $main ]] || ! running "$pid" && break
        sleep 0.02
    done
    [[ -n $main ]] || { fail "the calculator showed no window; it said: $(cat "$appLog")"; stop; finish; }
    at=()
    while read -r name x y; do at[$name]="$x $y"; done < <(timeout 60 /usr/bin/python3 "$here/key_places.py" "$pid")
}
# Running, not yet ended (an ended child the shell has not reaped yet
# still answers kill -0).
running() { local state; state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) && [[ -n $state && $state != Z ]]; }
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

# The program's shown windows, the calculator and any box: all titled 計算機.
shownWindows() { xdotool search --onlyvisible --pid "$pid" --name '^計算機$' || true; }

# shellcheck disable=SC2086  # the place is two words
click() { xdotool mousemove ${at[$1]} click 1; }
nine() { click 9; }
divide() { click 除; }

# The open box's window id, waiting up to ten seconds (a sanitizer build on
# a loaded machine makes a new box slowly); empty if none shows.
box() {
    local w
    for _ in $(seq 500); do
        w=$(shownWindows | grep -vx "$main" | head -1 || true)
        [[ -n $w ]] && { echo "$w"; return; }
        sleep 0.02
    done
}
# Waits up to ten seconds for no box to show.
noBox() {
    for _ in $(seq 500); do
        shownWindows | grep -qvx "$main" || return 0
        sleep 0.02
    done
}

# Ways another program closes a box: a key sent to it; a key pressed and
# left held down (a tool that never sent the release), whose auto-repeat
# would reach every later box; the box's window destroyed, or unmapped
# (the box can no longer be seen, and counts as answered).
for how in "key --window BOX Return" "keydown Return" "windowclose BOX" "windowunmap BOX"; do
    start
    nine; divide; divide  # 9 / / : division by zero
    first=$(box)
    [[ -n $first ]] || { fail "$how: no first box"; stop; continue; }
    # shellcheck disable=SC2086  # the words of $how are xdotool's
    xdotool ${how//BOX/$first} 2>/dev/null || true
    noBox
    divide
    second=$(box)
    sleep 0.5  # long enough for a held key's auto-repeat to close it
    if [[ -z $second ]] || ! shownWindows | grep -qx "$second"; then
        fail "after closing a box by '$how', the next error showed no box that stayed"
    fi
    xdotool keyup Return 2>/dev/null || true
    stop
done

# The calculator's window asked to close, as a window manager's close
# button or Alt+F4 asks (WM_DELETE_WINDOW), while a box is open: it closes.
askToClose() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display to send WM_DELETE_WINDOW")
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
if not x.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
# Until the server has handled it: only written out, just before this
# program ended, it sometimes never reached the calculator on a loaded machine.
x.XSync(display, 0)
PY
}
start
nine; divide; divide
[[ -n $(box) ]] || fail "no box before the close"
askToClose "$main" || fail "WM_DELETE_WINDOW was not sent"
for _ in $(seq 200); do running "$pid" || break; sleep 0.05; done
if running "$pid"; then
    fail "asked to close while a box was open, the calculator stayed"
    # What was left: the windows still shown, and where each thread waits.
    echo "shown $(shownWindows | tr '\n' ' ')(calculator $main)"
    for task in /proc/"$pid"/task/*; do
        echo "thread $(cat "$task/comm"): $(awk '{print $3}' "$task/stat") in $(cat "$task/wchan" 2>/dev/null)"
    done
fi
stop

# Keys typed right after answering a box (with typing on) are the
# calculator's: at once or up to 100 ms after the answer, held over it, or
# arriving together at a paused process.
start --keyboard
xdotool mousemove --window "$main" 0 0  # the pointer on the window, which has the keyboard
shown() {
    xdotool key ctrl+c
    for _ in $(seq 50); do
        [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]] && return 0
        sleep 0.02
    done
    return 1
}
# The open box, once it has the keyboard: a key typed before that goes to
# the calculator, which the box blocks.
focusedBox() {
    local w
    w=$(box)
    [[ -n $w ]] || return 0
    for _ in $(seq 100); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$w" ]] && { echo "$w"; return; }
        sleep 0.02
    done
}
# Both keys at once, to a process that was not running to see them apart.
paused() {
    kill -STOP "$pid"
    xdotool key --delay 0 Return 5
    sleep 0.1
    kill -CONT "$pid"
}
answered() {  # HOW: the answer and the 5 after it, as xdotool words, or paused
    xdotool key Escape 9 slash 0 slash
    [[ -n $(focusedBox) ]] || { fail "$1: no box"; return; }
    # shellcheck disable=SC2086  # the words are xdotool's
    if [[ $1 == paused ]]; then paused; else xdotool $1; fi
    shown 9/05 || fail "after '$1' the display shows '$(xclip -o -selection clipboard 2>/dev/null)', not 9/05"
}
for delay in 0 10 40 100; do answered "key --delay $delay Return 5"; done
answered paused
answered "keydown Return keydown 5 keyup Return keyup 5"
answered "key --delay 10 Escape 5"
# Another program closes or unmaps the box, and a key follows at once or
# up to 50 ms later: the key is the calculator's. A window manager, seeing
# the focused window go, parks the focus on a window of its own while it
# picks the next one (openbox does), and a key typed meanwhile is its, not
# ours: under one, the key waits until the calculator has the focus again.
calculatorFocused() {
    for _ in $(seq 500); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$main" ]] && return 0
        sleep 0.02
    done
    return 1
}
for how in windowunmap windowclose; do
    for delay in 0 0.01 0.025 0.05; do
        xdotool key Escape 9 slash 0 slash
        w=$(focusedBox)
        [[ -n $w ]] || { fail "$how $delay: no box"; continue; }
        if $managed; then
            xdotool "$how" "$w"
            calculatorFocused || fail "after '$how' the calculator never had the keyboard again"
            xdotool key 5
        else
            xdotool "$how" "$w" sleep "$delay" key 5
        fi
        shown 9/05 || fail "after '$how' and a key $delay s later the display shows '$(xclip -o -selection clipboard 2>/dev/null)', not 9/05"
        $managed && break  # the delay is not the key's
    done
done
# The quick run and the memory run look at the program alone.
$managed && { stop; finish; }
# Errors in quick succession, each answered as soon as its box is shown
# and has the keyboard, and the next error typed straight after the answer:
# a box for each. Each box is counted as X maps it, so a loaded machine can
# slow the run but not change the count.
xdotool key Escape 9 slash 0
log=$(mktemp)
xev -root -event substructure >"$log" 2>/dev/null &
xev=$!
sleep 0.3  # for xev to ask for the events: it says nothing until one comes
maps() { grep -c MapNotify "$log" || true; }
for error in $(seq "$many"); do
    xdotool key slash
    for _ in $(seq 1000); do (($(maps) >= error)) && break; sleep 0.01; done
    (($(maps) >= error)) || { fail "error $error of $many showed no box"; break; }
    # Answered once it has the keyboard: a key typed before then goes to
    # the calculator, which the box blocks.
    for _ in $(seq 1000); do [[ $(xdotool getwindowfocus 2>/dev/null) != "$main" ]] && break; sleep 0.01; done
    xdotool key Return
done
xdotool key 5
shown 9/05 || fail "after $many errors the display is not 9/05"
kill "$xev"
maps=$(maps)
rm -f "$log"
echo "$many rapid errors showed $maps boxes"
((maps == many)) || fail "$many rapid errors showed $maps boxes"
stop

# Memory: boxes 30 to 230, each answered with Space on its OK button, may
# together add only a little (under the sanitizers, whose quarantine holds
# freed memory on purpose, the boxes are only shown and answered).
start
nine; divide
rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
boxes() { shownWindows | grep -cvx "$main" || true; }
for i in $(seq $((many + 30))); do
    [[ $i == 30 ]] && warm=$(rss)
    divide
    [[ -n $(box) ]] || { fail "box $i did not show"; break; }
    xdotool key space
    for _ in $(seq 100); do [[ $(boxes) == 0 ]] && break; sleep 0.01; done
done
grown=$(($(rss) - ${warm:-0}))
echo "resident memory grew $grown KiB over $many error boxes"
if [[ ${JISUANJI_SANITIZED:-0} != 1 ]] && ((grown > 100)); then
    fail "resident memory grew $grown KiB over $many error boxes"
fi
stop
finish
