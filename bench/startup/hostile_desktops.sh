#!/usr/bin/env bash
# How long the window takes to come (or the program to end, where no
# display is left) against hostile desktops: a silent session bus, one in
# XDG_RUNTIME_DIR with none named, one that streams without end, a nonce
# file that is a FIFO, a %00 in an address, a Wayland compositor whose
# listen queue is full, a silent compositor with no X display, and a bus
# host name that does not resolve. One run each, under a private Xvfb.
#   usage: bench/startup/hostile_desktops.sh [BUILD_DIR]
set -euo pipefail
if [[ -z ${HOSTILE_INSIDE:-} ]]; then
    HOSTILE_INSIDE=1 exec "$(dirname "$0")/../../tests/x_server.sh" "$0" "$@"
fi
app=$(realpath "${1:-build/default}/src/app/jisuanji")
scratch=$(mktemp -d)
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# A python server: SETUP binds and listens, then it says "ready" (and what
# SETUP left in `more`) and BEHAVES; the caller goes on once it is ready.
serve() {
    exec 3< <(exec python3 -u -c "import socket, sys, time
more = ''
$1
print('ready', more)
$2" "$scratch")
    servers+=($!)
    read -r _ more <&3
}
measure() {  # NAME ENVIRONMENT...
    local name=$1 result=timeout start
    shift
    start=$(date +%s%N)
    env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS "$@" "$app" 2>"$scratch/err" &
    local pid=$!
    for _ in $(seq 3000); do
        kill -0 "$pid" 2>/dev/null || { result="ended $(wait "$pid"; echo $?)"; break; }
        xwininfo -root -tree | grep -q '("jisuanji" "jisuanji")' && { result=shown; break; }
        sleep 0.02
    done
    local took=$((($(date +%s%N) - start) / 1000000))
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    printf '%-44s %-8s %6d ms   %s\n' "$name" "$result" "$took" "$(head -c 90 "$scratch/err" | tr '\n' ' ')"
    kill "${servers[@]}" 2>/dev/null || true
    servers=()
    rm -f "$scratch"/bus "$scratch"/wayland-0 "$scratch/nonce"
}
silent="s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + '/bus'); s.listen(16)"
wait="time.sleep(600)"
serve "$silent" "$wait"
measure "silent bus" QT_QPA_PLATFORM=xcb "DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus"
serve "$silent" "$wait"
measure "silent bus in XDG_RUNTIME_DIR, none named" QT_QPA_PLATFORM=xcb "XDG_RUNTIME_DIR=$scratch"
serve "$silent" "c, _ = s.accept(); c.recv(256)
while True: c.sendall(b'y' * 65536)"
measure "bus streaming without end" QT_QPA_PLATFORM=xcb "DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus"
mkfifo "$scratch/nonce"
serve "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(16); more = s.getsockname()[1]" "$wait"
measure "nonce file a FIFO" QT_QPA_PLATFORM=xcb \
    "DBUS_SESSION_BUS_ADDRESS=nonce-tcp:host=127.0.0.1,port=$more,noncefile=$scratch/nonce"
serve "$silent" "$wait"
measure "%00 in the bus's path" QT_QPA_PLATFORM=xcb "DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus%00junk"
serve "s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + '/wayland-0'); s.listen(0)
q = []
while True:
    c = socket.socket(socket.AF_UNIX); c.setblocking(False); q.append(c)
    try: c.connect(sys.argv[1] + '/wayland-0')
    except BlockingIOError: break" "$wait"
measure "compositor's listen queue full, X there" "XDG_RUNTIME_DIR=$scratch" WAYLAND_DISPLAY=wayland-0
serve "s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + '/wayland-0'); s.listen(16)" "$wait"
measure "silent compositor, no X display" -u DISPLAY "XDG_RUNTIME_DIR=$scratch" WAYLAND_DISPLAY=wayland-0
measure "bus host name that does not resolve" QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS=tcp:host=jisuanji.invalid,port=1
