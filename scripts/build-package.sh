#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage, from
# a copy of the tree (the tree itself is left as it is), into OUT: the .dsc,
# the source archive, the .deb files and the .changes.
#   scripts/build-package.sh OUT [dpkg-buildpackage option...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:?usage: scripts/build-package.sh OUT [dpkg-buildpackage option...]}"
out=$(cd "$1" && pwd)
shift
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
tree=$out/jisuanji-$version
rm -rf "$tree" "$out"/jisuanji_"$version"*
mkdir -p "$tree"
# The sources as a clone or an unpacked archive has them: no build trees,
# npm modules, caches or version control.
tar -C "$top" --exclude=./build --exclude=./.git --exclude=./.cache --exclude=./tests/web/node_modules \
    --exclude='./obj-*' --exclude=compile_commands.json -cf - . | tar -C "$tree" -xf -
# On every core, unless the caller says otherwise.
options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options+=" parallel=$(nproc)"
(cd "$tree" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc "$@")
rm -rf "$tree"
ls "$out"/jisuanji_"$version"*
