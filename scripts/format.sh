#!/usr/bin/env bash
# Formats the C++ sources with the checked-in .clang-format; with --check,
# changes nothing and fails when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
# Found on disk, not through git, so a plain source tree works too.
find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort | xargs clang-format "${mode[@]}"
