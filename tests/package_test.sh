#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks it with Debian's own
# tools (lintian, appstreamcli, desktop-file-validate), unpacks it into a
# scratch root and checks what it installs and depends on.
set -euo pipefail
build=${1:?usage: package_test.sh BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
echo "package: $(basename "$deb")"

# No error and no warning; information tags are listed, not fatal.
# Lintian's AppStream check (Debian 13's) knows no exceptions; the metainfo
# is validated below, with only its missing homepage let through.
quiet=()
tag=appstream-metadata-validation-failed
if lintian-explain-tags "$tag" >/dev/null 2>&1; then quiet=(--suppress-tags "$tag"); fi
lintian -I -E --pedantic --fail-on error,warning "${quiet[@]}" "$deb" || { echo "lintian reports errors or warnings"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
# Computed by dpkg-shlibdeps, with the versions the binaries need (Qt's
# core library is libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
for needed in 'libqt6widgets6 \(>=' 'libqt6core6[a-z0-9]* \(>= 6\.' qt6-qpa-plugins fonts-arphic-uming; do
    [[ $depends =~ $needed ]] || { echo "Depends lacks $needed: $depends"; exit 1; }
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
    [[ -e $root/$file ]] || { echo "missing: /$file"; exit 1; }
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
    echo "the metainfo names an address that leads nowhere"; exit 1
fi
[[ -x $root/usr/bin/jisuanji ]]
shown=$("$root/usr/bin/jisuanji-keys" 5 + 3 + | tail -1)
[[ $shown == "8+" ]] || { echo "installed jisuanji-keys shows '$shown'"; exit 1; }
echo "package checks passed"
