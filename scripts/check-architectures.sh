#!/usr/bin/env bash
# Builds the engine, jisuanji-keys and the engine's tests for other Debian
# architectures with Debian's cross compilers (no Qt: -DJISUANJI_WINDOW=OFF),
# runs the tests under qemu-user, and replays seeded random key sequences,
# rich in Sin, Cos, Tan and Log, through each build's `jisuanji-keys
# --state` beside this machine's: the display, any error, and the full state
# (kinds and exact values) after every key must be the same.
#   scripts/check-architectures.sh [ARCH...]   (i386 arm64 armhf; default all)
# Environment: SEQUENCES (default 3000), SEED (default 17). Needs the native
# build (make build) and root or sudo to install the cross compilers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=build/default/src/tools/jisuanji-keys
[[ -x $native ]] || { echo "check-architectures: build the native tools first (make build)" >&2; exit 1; }
(($# > 0)) || set -- i386 arm64 armhf

declare -A triplet=([i386]=i686-linux-gnu [arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)
declare -A processor=([i386]=i686 [arm64]=aarch64 [armhf]=armv7l)
declare -A emulator=([i386]=qemu-i386 [arm64]=qemu-aarch64 [armhf]=qemu-arm)
packages=(qemu-user cmake ninja-build googletest)
for arch in "$@"; do
    [[ -n ${triplet[$arch]:-} ]] || { echo "check-architectures: unknown architecture '$arch' (i386, arm64, armhf)" >&2; exit 2; }
    packages+=("g++-${triplet[$arch]}")
done
missing=()
for p in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }
fi

# The same seeded sequences for every build: 4 to 23 keys each, Sin, Cos,
# Tan and Log four times as likely as any other key, each ended by AC.
keys=build/architectures/keys.txt
mkdir -p build/architectures
awk -v sequences="${SEQUENCES:-3000}" -v seed="${SEED:-17}" 'BEGIN {
    split("0 1 2 3 4 5 6 7 8 9 + - x / √ x^2 Hex Oct +/- ^ Sin Sin Sin Sin Cos Cos Cos Cos Tan Tan Tan Tan Log Log Log Log", k, " ")
    n = length(k); srand(seed)
    for (s = 0; s < sequences; s++) {
        line = ""
        for (i = 4 + int(rand() * 20); i > 0; i--) line = line k[1 + int(rand() * n)] " "
        print line "AC"
    }
}' >"$keys"
"$native" --state <"$keys" >build/architectures/amd64.txt || [[ $? -eq 1 ]] # 1: some key raised an error
presses=$(wc -l <build/architectures/amd64.txt)

failed=0
for arch in "$@"; do
    t=${triplet[$arch]}
    build=build/architectures/$arch
    mkdir -p "$build"
    cat >"$build/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor[$arch]})
set(CMAKE_CXX_COMPILER $t-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator[$arch]} -L /usr/$t)
set(CMAKE_FIND_ROOT_PATH /usr/$t)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
EOF
    start=$SECONDS
    # The optimisation the packages ship, without debug info, which nobody
    # reads here and which took a third of the build.
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/$build/toolchain.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DJISUANJI_WINDOW=OFF -DJISUANJI_BENCH=OFF -DJISUANJI_TESTS=ON >"$build/configure.log"
    cmake --build "$build" --target jisuanji-keys engine_tests >"$build/build.log" ||
        { tail -30 "$build/build.log"; echo "$arch: build failed"; failed=1; continue; }
    built=$((SECONDS - start))
    start=$SECONDS
    if "${emulator[$arch]}" -L "/usr/$t" "$build/tests/engine_tests" --gtest_brief=1 >"$build/tests.log" 2>&1; then
        tests="passed, $(grep -o 'PASSED.*' "$build/tests.log" | tr -d '[]')"
    else
        tail -30 "$build/tests.log"
        tests=FAILED
        failed=1
    fi
    tested=$((SECONDS - start))
    start=$SECONDS
    "${emulator[$arch]}" -L "/usr/$t" "$build/src/tools/jisuanji-keys" --state <"$keys" >"$build/state.txt" || [[ $? -eq 1 ]]
    differences=$( (diff build/architectures/amd64.txt "$build/state.txt" || true) | grep -c '^>' || true)
    ((differences == 0)) || { diff build/architectures/amd64.txt "$build/state.txt" | head -10; failed=1; }
    echo "$arch: built in $built s; engine tests $tests in $tested s; of $presses key presses" \
        "(${SEQUENCES:-3000} sequences), $differences differ from amd64 ($((SECONDS - start)) s)"
done
exit $failed
