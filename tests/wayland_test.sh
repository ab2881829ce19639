#!/usr/bin/env bash
# On a Wayland desktop that leaves window decorations to applications (here
# a headless Weston with XWayland), the window goes through XWayland, where
# the desktop's window manager draws its title bar from the window's hints:
# a close box, no minimize and no maximize button, as on X11.
set -euo pipefail
app=${1:?usage: wayland_test.sh JISUANJI}
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT

# XWayland puts its socket where every X server does; on a machine where no
# X server has run yet the folder is missing, and Weston 14 crashes on it.
if [[ ! -d /tmp/.X11-unix ]]; then mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; fi

weston --backend=headless-backend.so --socket=jisuanji-test --xwayland --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/weston.log")
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || { echo "weston started no XWayland"; cat "$XDG_RUNTIME_DIR/weston.log"; exit 1; }

env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=jisuanji-test DISPLAY="$display" "$app" 2>/dev/null &
pids+=($!)
window=
for _ in $(seq 100); do
    window=$(DISPLAY=$display xwininfo -root -tree | awk '/\("jisuanji" "jisuanji"\)/ {print $1; exit}')
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "the window did not come up through XWayland"; exit 1; }

# _MOTIF_WM_HINTS: flags, functions, decorations. Minimize and maximize
# are 0x8 and 0x10 among the functions, 0x20 and 0x40 among the decorations.
hints=$(DISPLAY=$display xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //')
echo "window $window on $display, _MOTIF_WM_HINTS = $hints"
IFS=', ' read -r -a fields <<<"$hints"
functions=$((fields[1])) decorations=$((fields[2]))
(( (functions & 0x20) && (decorations & 0x08) )) || { echo "no title bar with a close box"; exit 1; }
(( !(functions & 0x18) && !(decorations & 0x60) )) || { echo "minimize or maximize offered"; exit 1; }
DISPLAY=$display xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 468 by 327'
DISPLAY=$display xprop -id "$window" WM_NORMAL_HINTS | grep -q 'maximum size: 468 by 327'
echo "close only, fixed size"
