#!/usr/bin/env bash
# Installs what building, running and testing jisuanji need from Debian's
# packages. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang make
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libclang-rt-dev clang-tidy clang-format
    qt6-base-dev qt6-wayland qt6-qpa-plugins libwayland-dev libfontconfig-dev pkg-config
    weston xwayland
    fonts-arphic-uming fonts-dejavu-core fonts-dejavu-extra
    dpkg-dev lintian appstream desktop-file-utils xvfb xauth x11-utils time
    libx11-dev libxcb1-dev libxdamage-dev x11-apps xfonts-base xdotool
    dbus at-spi2-core python3-pyatspi
    emscripten chromium
)
# Node.js may come from elsewhere than Debian; only a missing one is added.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

# The browser tests' puppeteer-core, exactly as the lock file pins it; it
# drives Debian's chromium and downloads no browser of its own.
web_tests="$(dirname "$0")/../tests/web"
install_web_tests() {
    local stamp="$web_tests/node_modules/.installed-from-lock"
    if ! cmp -s "$web_tests/package-lock.json" "$stamp"; then
        echo "install-deps: installing the browser tests' npm packages"
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
        cp "$web_tests/package-lock.json" "$stamp"
    fi
}

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    install_web_tests
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    # A fresh machine's package lists may be missing or stale.
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
install_web_tests
