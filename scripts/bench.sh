#!/usr/bin/env bash
# `make bench`: the speed and memory figures the README reports, printed
# and kept, with the date and the commit, in build/bench-figures.txt, the
# one place the guides point to for today's figures.
set -euo pipefail
build=${1:-build/default}
cd "$(dirname "$0")/.."
figures=build/bench-figures.txt
exec > >(tee "$figures")
echo "== make bench, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown), $(nproc) cores"

medians() { grep -E '_median|^-|^Benchmark' || true; }

echo "== key presses through the headless calculator (goal: median <= 150 ns a key; a Sin, Cos, Tan or Log key well under 10 us)"
"$build/bench/keys_bench" 2>/dev/null | medians
echo
echo "== Sin, Cos, Tan and Log against the C library's own functions, same arguments (goal: libc_ratio <= 8)"
"$build/bench/math_bench" 2>/dev/null | medians
echo
echo "== text form against snprintf %.15G / %.7G, same inputs, digits checked equal (goal: >= 3x faster)"
"$build/bench/text_form_bench" 2>/dev/null | medians
echo
echo "== click to display in the window, offscreen (goal: < 1 ms); 100 pastes of 4,096 digits (goal: each in proportion to what it adds)"
QT_QPA_PLATFORM=offscreen "$build/bench/click_bench" 2>/dev/null | medians
echo
echo "== jisuanji-keys streaming keys from standard input (goal: peak memory the same for 1 MB and 100 MB)"
keys="$build/bench/keys-stream.txt"
for mb in 1 100; do
    # A mixed line of keys, repeated to the size, no errors.
    { yes '1 2 3 + 4 5 x 6 ^ 7 Sin Hex AC' || true; } | head -c "${mb}000000" >"$keys"
    /usr/bin/time -f "$mb MB of keys: peak memory %M KiB, %e s" "$build/src/tools/jisuanji-keys" <"$keys" >/dev/null
done
rm -f "$keys"
echo

echo "== start-up beside a bare Qt window and xcalc, under a private Xvfb"
bench/startup/run.sh "$build"
echo
echo "== the page in headless Chromium and Firefox, and in WebKitGTK (build/web/jisuanji.html)"
tests/x_server.sh node tests/web/bench.mjs build/web/jisuanji.html
