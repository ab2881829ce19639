#!/usr/bin/env bash
# Tries a Debian release as a new user would: a throw-away minimal install
# (debootstrap --variant=minbase) with git and make, a clone of this
# repository's HEAD, then the README's two commands: `make run` (the window
# starts, offscreen, and is stopped after 20 s) and `make test`. Prints the
# time of each step; exits non-zero if either command fails.
#   scripts/check-release.sh RELEASE [DIR]      e.g. trixie, bookworm
# Needs root and debootstrap; DIR (default: a new folder under /var/tmp) is
# removed afterwards unless KEEP=1.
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

timed "debootstrap $release" debootstrap --variant=minbase --include=git,make,ca-certificates \
    "$release" "$root" http://deb.debian.org/debian >"$root.debootstrap.log" 2>&1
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
git clone --quiet "$repo" "$root/root/jisuanji"

status=0
# make run: installs what running needs, builds, starts the window; still
# running when stopped (timeout's 124) is success.
run() { inside bash -c 'cd /root/jisuanji && QT_QPA_PLATFORM=offscreen timeout 20 make run; [ $? -eq 124 ]'; }
timed "make run on $release" run || status=1
timed "make test on $release" inside bash -c 'cd /root/jisuanji && make test' || status=1
echo "check-release: $release $([[ $status == 0 ]] && echo passed || echo FAILED)"
exit "$status"
