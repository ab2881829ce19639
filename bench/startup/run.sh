#!/usr/bin/env bash
# Start-up of the calculator window beside the floor of Qt (a bare Qt window
# of the same size) and beside xcalc with its core fonts, all under one
# private Xvfb, taken in turn so that their ratios hold on a noisy machine.
# For each program: the time from exec to its first full paint (the last
# drawing before the window went quiet, seen through X Damage) and its peak
# resident memory; medians over RUNS runs. Further programs, such as an
# older build of the window, are measured in the same turns, for a fair
# before and after.
#   usage: bench/startup/run.sh [BUILD_DIR] [RUNS] [PROGRAM...]
set -euo pipefail
# Inside a session bus, as on a desktop: without one, every Qt program would
# also pay for starting a bus of its own (dbus-launch, where dbus-x11 is
# installed) on each start. SESSION_BUS=no measures that case.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && ${SESSION_BUS:-} != no ]]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
fi
build=${1:-build/default}
runs=${2:-41}
shift $(($# < 2 ? $# : 2))
others=()
for p in "$@"; do others+=("$(realpath "$p")"); done
cd "$(dirname "$0")/../.."
probe=$build/bench/startup/first_paint
programs=("$build/src/app/jisuanji" "$build/bench/startup/bare_window" xcalc "${others[@]}")
labels=(jisuanji "bare Qt window" xcalc "${others[@]}")
for p in "$probe" "${programs[@]}"; do
    command -v "$p" >/dev/null || { echo "startup-bench: $p is missing (make build installs and builds it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
trap '[[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

for i in "${!programs[@]}"; do "$probe" -- "${programs[$i]}" >/dev/null 2>&1 || true; done  # warm the caches
for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        "$probe" -- "${programs[$i]}" 2>/dev/null | awk '$2 > 0' >>"$work/$i" || true
    done
done

declare -a paint memory
for i in "${!programs[@]}"; do
    paint[$i]=$(awk '{ print $2 }' "$work/$i" | median)
    memory[$i]=$(awk '{ print $3 / 1024 }' "$work/$i" | median)
done
printf '%-24s %16s %18s\n' program "first paint, ms" "peak memory, MiB"
for i in "${!programs[@]}"; do
    printf '%-24s %16.1f %18.1f\n' "${labels[$i]}" "${paint[$i]}" "${memory[$i]}"
done
awk -v a="${paint[0]}" -v b="${paint[1]}" -v x="${paint[2]}" -v m="${memory[0]}" 'BEGIN {
    printf "first paint: %.2fx xcalc (goal <= 0.75x), %.2fx the bare Qt window (goal <= 1.15x)\n", a / x, a / b
    printf "peak memory: %.1f MiB (goal <= 30 MiB)\n", m
}'
