#!/usr/bin/env bash
# Tries a Debian release as a new user would: a throw-away minimal install
# (debootstrap --variant=minbase) with git and make, brought up to date from
# the release's security and updates archives as an installed system is; a
# clone of this repository's HEAD; then the README's two commands: `make run`
# (the window starts, offscreen, and is stopped 5 s later; then what it
# built installs with `cmake --install build/app`) and `make test`,
# then CI's other step, `make tidy`; last, what a packager does: `make
# package` (the Debian source and binary packages, with their build-time
# tests) and the packages' autopkgtests, run on this throw-away system.
# Prints the time of each step; exits non-zero if either command fails.
#   scripts/check-release.sh RELEASE [DIR]      e.g. trixie, bookworm
# Needs root and debootstrap; DIR (default: a new folder under /var/tmp) is
# removed afterwards unless KEEP=1. Run one release at a time, and not
# beside the tests on the machine itself: X servers in a chroot share the
# machine's abstract sockets, and a client of one could reach another's.
set -euo pipefail
release=${1:?usage: scripts/check-release.sh RELEASE [DIR]}
root=${2:-$(mktemp -d "/var/tmp/jisuanji-$release-XXXX")}
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
[[ $(id -u) -eq 0 ]] || { echo "check-release: needs root (debootstrap, chroot, mount)" >&2; exit 1; }

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    [[ ${KEEP:-0} == 1 ]] || rm -rf --one-file-system "$root"
}
trap cleanup EXIT
mountInto() {  # TYPE-OR-BIND SOURCE TARGET
    mkdir -p "$root$3"
    if [[ $1 == bind ]]; then mount --bind "$2" "$root$3"; else mount -t "$1" "$2" "$root$3"; fi
    mounted+=("$root$3")
}
timed() {  # NAME COMMAND...
    local name=$1 start=$SECONDS status=0
    shift
    echo "== $name"
    "$@" || status=$?
    echo "== $name: $((SECONDS - start)) s, exit status $status"
    return "$status"
}
inside() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

bootstrap() {
    debootstrap --variant=minbase --include=git,make,ca-certificates "$release" "$root" \
        http://deb.debian.org/debian >/dev/null
}
timed "debootstrap $release" bootstrap
# The machine's own certificate authorities, without which npm cannot reach
# its registry here; and its name service.
cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/" 2>/dev/null || true
cp /etc/resolv.conf "$root/etc/resolv.conf"
inside update-ca-certificates >/dev/null
mountInto proc proc /proc
mountInto bind /dev /dev
mountInto devpts devpts /dev/pts
mountInto tmpfs tmpfs /dev/shm
mountInto sysfs sysfs /sys
# The sources and updates a Debian install has from its installer: the
# release's security and stable updates (debootstrap alone gives the last
# point release's archive only, with browsers too old for the page's tests).
cat >"$root/etc/apt/sources.list" <<EOF
deb http://deb.debian.org/debian $release main
deb http://deb.debian.org/debian $release-updates main
deb http://deb.debian.org/debian-security $release-security main
EOF
timed "updates of $release" inside bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get upgrade -qq -y >/dev/null'
git clone --quiet "$repo" "$root/root/jisuanji"

status=0
# make run installs what running needs, builds and starts the window
# (offscreen); the window still running 5 s after it started is success.
run() {
    inside bash -c 'cd /root/jisuanji && app=$PWD/build/app/src/app/jisuanji
        QT_QPA_PLATFORM=offscreen make run >/root/make-run.log 2>&1 & make=$!
        while kill -0 $make 2>/dev/null; do
            for p in /proc/[0-9]*; do
                [ "$(readlink $p/exe 2>/dev/null)" = "$app" ] || continue
                sleep 5
                kill ${p#/proc/} 2>/dev/null && { wait $make; echo "the window ran"; exit 0; }
            done
            sleep 1
        done
        tail -n 30 /root/make-run.log; echo "make run ended without the window running"; exit 1'
}
timed "make run on $release" run || status=1
# What make run built installs, as the README says.
timed "cmake --install build/app on $release" inside bash -c 'cd /root/jisuanji &&
    cmake --install build/app --prefix /tmp/jisuanji-install >/root/install.log 2>&1 &&
    test -x /tmp/jisuanji-install/bin/jisuanji && test -x /tmp/jisuanji-install/bin/jisuanji-keys ||
    { tail -n 20 /root/install.log; exit 1; }' || status=1
timed "make test and make tidy on $release" inside bash -c 'cd /root/jisuanji && { make test && make tidy; } >/root/make-test.log 2>&1 ||
    { grep -E "Failed|FAIL|\*\*\*|Error|error:|^(shown|thread) " /root/make-test.log | tail -n 40; exit 1; }' || status=1
timed "make package and autopkgtest on $release" inside bash -c 'cd /root/jisuanji &&
    { make package && DEBIAN_FRONTEND=noninteractive apt-get install -qq -y autopkgtest &&
      autopkgtest build/package/jisuanji_*.changes -- null; } >/root/make-package.log 2>&1 ||
    { grep -E "FAIL|fail|error|E: " /root/make-package.log | tail -n 40; exit 1; }' || status=1
echo "check-release: $release $([[ $status == 0 ]] && echo passed || echo FAILED)"
exit "$status"
