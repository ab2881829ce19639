#!/usr/bin/env bash
# `make bench`: the speed and memory figures the README reports.
set -euo pipefail
build=${1:-build/default}
cd "$(dirname "$0")/.."

medians() { grep -E '_median|^-|^Benchmark' || true; }

echo "== key presses through the headless calculator (goal: median <= 150 ns a key)"
"$build/bench/keys_bench" 2>/dev/null | medians
echo
echo "== text form against snprintf %.15G / %.7G, same inputs, digits checked equal (goal: >= 3x faster)"
"$build/bench/text_form_bench" 2>/dev/null | medians
echo
echo "== click to display in the window, offscreen (goal: < 1 ms)"
QT_QPA_PLATFORM=offscreen "$build/bench/click_bench" 2>/dev/null | medians
echo
startup=../shared/tools/startup-bench
if [[ -x $startup ]]; then
    echo "== start-up and memory beside xcalc (goal: first paint <= 0.8x xcalc, peak memory <= 32 MiB)"
    "$startup" "$build/src/app/jisuanji"
else
    echo "(no $startup here: start-up figures skipped)"
fi
