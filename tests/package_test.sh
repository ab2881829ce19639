#!/usr/bin/env bash
# Builds the Debian packages as a distribution would (dpkg-buildpackage,
# scripts/build-package.sh), twice, in two folders, and checks them with
# Debian's own tools: lintian on the source and binary packages, the same
# .deb files from both builds, appstreamcli and desktop-file-validate on
# what the package installs; then what it installs and depends on. The
# build-time tests are the other tests' business here (nocheck).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for build in one two; do
    DEB_BUILD_OPTIONS=nocheck timeout 900 "$top/scripts/build-package.sh" "$scratch/$build" \
        >"$scratch/$build.log" 2>&1 || { tail -n 40 "$scratch/$build.log"; fail "the packages did not build"; }
done
deb=$(ls "$scratch"/one/jisuanji_*.deb)
echo "package: $(basename "$deb")"
for built in "$scratch"/one/*.deb; do
    cmp -s "$built" "$scratch/two/$(basename "$built")" ||
        fail "$(basename "$built") differs between two builds in two folders"
done

# No error and no warning, pedantic; information tags are listed, not
# fatal. An override stands only with its reason in debian/. The one there
# answers a check of Debian 13's lintian, which Debian 12's does not have
# and calls an alien tag: only that is let through, only there.
quiet=()
if ! lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then quiet=(--suppress-tags alien-tag); fi
lintian -I -E --pedantic --fail-on error,warning "${quiet[@]}" "$scratch"/one/*.changes ||
    fail "lintian reports errors or warnings"
[[ $(dpkg-deb -f "$deb" Section) == math ]] || fail "Section $(dpkg-deb -f "$deb" Section), not math"

depends=$(dpkg-deb -f "$deb" Depends)
# Computed by dpkg-shlibdeps, with the versions the binaries need (Qt's
# core library is libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
for needed in 'libqt6widgets6 \(>=' 'libqt6core6[a-z0-9]* \(>= 6\.' qt6-qpa-plugins fonts-arphic-uming; do
    [[ $depends =~ $needed ]] || fail "Depends lacks $needed: $depends"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in usr/bin/jisuanji usr/bin/jisuanji-keys \
            usr/share/applications/jisuanji.desktop \
            usr/share/metainfo/org.jisuanji.calculator.metainfo.xml \
            usr/share/man/man1/jisuanji.1.gz usr/share/man/man1/jisuanji-keys.1.gz \
            usr/share/doc/jisuanji/copyright usr/share/doc/jisuanji/changelog.gz \
            usr/share/icons/hicolor/scalable/apps/jisuanji.svg \
            usr/share/icons/hicolor/32x32/apps/jisuanji.png \
            usr/share/icons/hicolor/16x16/apps/jisuanji.png; do
    [[ -e $root/$file ]] || fail "missing: /$file"
done
desktop-file-validate "$root/usr/share/applications/jisuanji.desktop"
metainfo="$root/usr/share/metainfo/org.jisuanji.calculator.metainfo.xml"
validate() { appstreamcli validate --no-net --pedantic "$@" "$metainfo"; }
# The program has no web site, so the metainfo names no homepage: AppStream
# 1.0 (Debian 13) warns of that, and 0.16 (Debian 12) has no such check and
# refuses to hear of it.
validate --override=url-homepage-missing=info 2>/dev/null || validate
grep -qx 'Name=計算機' "$root/usr/share/applications/jisuanji.desktop"
grep -qx 'Exec=jisuanji' "$root/usr/share/applications/jisuanji.desktop"
# One name in the menu and in software centres, and no address that leads nowhere.
grep -qx 'Name\[en\]=Calculator (jisuanji)' "$root/usr/share/applications/jisuanji.desktop"
grep -q '<name xml:lang="en">Calculator (jisuanji)</name>' "$root/usr/share/metainfo/org.jisuanji.calculator.metainfo.xml"
if grep -q '\.invalid' "$root/usr/share/metainfo/org.jisuanji.calculator.metainfo.xml"; then
    fail "the metainfo names an address that leads nowhere"
fi
[[ -x $root/usr/bin/jisuanji ]]
shown=$("$root/usr/bin/jisuanji-keys" 5 + 3 + | tail -1)
[[ $shown == "8+" ]] || fail "installed jisuanji-keys shows '$shown'"
echo "package checks passed"
