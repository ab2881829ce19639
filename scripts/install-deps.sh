#!/usr/bin/env bash
# Installs from Debian's packages what a task needs, by tiers, so that each
# make target brings only its own:
#   run      building and running the window (make run)
#   test     the tests, the sanitizer build and the checks, the engine
#            cross-built for armhf and run under qemu-user among them
#            (make test)
#   package  making the Debian packages (make package): what debian/control
#            asks for beyond the run tier
#   generators  what the generator scripts need: cutting the faces and
#            rendering the icons (scripts/make-font-subset.sh, make-icons.sh),
#            the maths tables and cases (make-math-tables.py, make-math-cases.py)
#   web      the WebAssembly build, CMake and Ninja included (make web)
#   browser  the page's browser tests: Chromium, Firefox and puppeteer-core
#            from npm, as the lock file pins it, and WebKitGTK's WebDriver
#            with its MiniBrowser, under a private X server (make test)
#   scripts/install-deps.sh TIER...
# Safe to run again: it installs only what is missing.
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: scripts/install-deps.sh run|test|package|generators|web|browser..." >&2; exit 2; }

packages=()
# What cuts the faces; the tests check the cuts with it.
font_cutting=(fonttools python3-fonttools python3-brotli g++ fonts-arphic-uming fonts-dejavu-core fonts-dejavu-extra)
web_tests=false
for tier in "$@"; do
    case $tier in
    run)
        packages+=(cmake ninja-build g++ make pkg-config
            qt6-base-dev qt6-wayland qt6-qpa-plugins libwayland-dev libdbus-1-dev libfontconfig-dev libxcb1-dev
            fonts-arphic-uming fonts-dejavu-core fonts-dejavu-extra) ;;
    test)
        packages+=(clang libclang-rt-dev clang-tidy clang-format
            libgtest-dev libgmock-dev googletest libbenchmark-dev
            weston xwayland openbox xvfb xauth x11-utils xdotool xclip xfonts-base x11-apps libx11-dev libxdamage-dev
            dbus at-spi2-core python3-pyatspi
            dpkg-dev build-essential debhelper pkgconf lintian appstream desktop-file-utils time
            g++-arm-linux-gnueabihf qemu-user
            "${font_cutting[@]}") ;;
    package)
        packages+=(dpkg-dev build-essential debhelper file libgtest-dev pkgconf) ;;
    generators)
        packages+=("${font_cutting[@]}" librsvg2-bin imagemagick python3-mpmath) ;;
    web)
        packages+=(cmake ninja-build emscripten googletest) ;;
    browser)
        packages+=(chromium firefox-esr webkit2gtk-driver xvfb xauth)
        web_tests=true ;;
    *)
        echo "install-deps: unknown tier '$tier' (run, test, package, generators, web, browser)" >&2
        exit 2 ;;
    esac
done
# Node.js may come from elsewhere than Debian; only a missing one is added.
if [[ $web_tests == true || " ${packages[*]} " == *" emscripten "* ]]; then
    command -v node >/dev/null || packages+=(nodejs)
    [[ $web_tests == false ]] || command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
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
fi

# The browser tests' puppeteer-core, exactly as the lock file pins it; it
# drives Debian's browsers and downloads none of its own.
if [[ $web_tests == true ]]; then
    tests="$(dirname "$0")/../tests/web"
    stamp="$tests/node_modules/.installed-from-lock"
    if ! cmp -s "$tests/package-lock.json" "$stamp"; then
        echo "install-deps: installing the browser tests' npm packages"
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$tests" --no-audit --no-fund --loglevel=error
        cp "$tests/package-lock.json" "$stamp"
    fi
fi
