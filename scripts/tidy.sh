#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy over every source file
# under src/ and of the tests, benchmarks and fuzzers, using the compile
# commands of a build tree.
set -euo pipefail
build=${1:-build/default}
cd "$(dirname "$0")/.."
# Found on disk, not through git, so a plain source tree works too; only
# what this build compiles (the WebAssembly entry points are the web
# build's).
mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -not -path '*/node_modules/*' | sort | while read -r file; do
    if grep -qF "\"file\": \"$PWD/$file\"" "$build/compile_commands.json"; then echo "$file"; fi
done)
# One file a call, those that include Qt (the slowest) first, so that no
# process is left working alone at the end.
{
    grep -l '^#include <Q' "${files[@]}" || true
    grep -L '^#include <Q' "${files[@]}" || true
} | xargs -P "$(nproc)" -n 1 clang-tidy --quiet -p "$build"
echo "clang-tidy: src/, tests/, bench/ and fuzz/ are clean"
