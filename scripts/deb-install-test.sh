#!/bin/sh
# Proves that the package installs on a clean Debian system of this machine's release: makes a
# throw-away root with debootstrap from the Debian mirror this machine's apt uses, installs the
# package there with `apt-get install ./iconedit_*.deb` as a user would, then runs both programs
# inside. Needs root and network access to that mirror; takes several minutes. Not run by ctest.
# Usage: scripts/deb-install-test.sh [iconedit_VERSION_ARCH.deb]   (default: made by package.sh)
# DEBOOTSTRAP_CACHE=DIR keeps the downloaded base packages for the next run.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "deb-install-test.sh: needs root (debootstrap, chroot)" >&2
    exit 1
fi
deb=${1:-}
[ -n "$deb" ] || deb=$("$top/scripts/package.sh" | tail -n 1)
deb=$(realpath "$deb")
[ -f "$deb" ] || { echo "deb-install-test.sh: no package at $deb" >&2; exit 1; }
command -v debootstrap >/dev/null 2>&1 ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap

# The release and the mirror are this machine's own, read from its apt configuration.
. /etc/os-release
release=$VERSION_CODENAME
mirror=$(apt-get indextargets --format '$(RELEASE) $(SITE)' 'Identifier: Packages' |
    awk -v r="$release" '$1 == r { print $2; exit }')
if [ -z "$mirror" ]; then
    echo "deb-install-test.sh: apt has no source for $release" >&2
    exit 1
fi
echo "== release $release from $mirror"

root=$(mktemp -d /var/tmp/iconedit-root.XXXXXX)
chmod 755 "$root" # apt's download user must reach inside
cleanup() {
    for m in "$root/proc" "$root/dev/pts"; do
        mountpoint -q "$m" && umount "$m"
    done
    # Only once nothing is mounted inside, and never across into another file system.
    if ! grep -q " $root/" /proc/mounts; then
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT INT TERM

cache=""
if [ -n "${DEBOOTSTRAP_CACHE:-}" ]; then
    mkdir -p "$DEBOOTSTRAP_CACHE"
    cache="--cache-dir=$(realpath "$DEBOOTSTRAP_CACHE")"
fi
echo "== debootstrap --variant=minbase $release"
# shellcheck disable=SC2086
debootstrap --variant=minbase $cache "$release" "$root" "$mirror" >"$root.log" 2>&1 || {
    tail -n 30 "$root.log" >&2
    exit 1
}
rm -f "$root.log"

mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
cp "$deb" "$top/tests/icon/fixtures/bmp_24bit.bmp" "$top/tests/icon/fixtures/ico_4bit.ico" \
    "$root/tmp/"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

echo "== apt-get install ./$(basename "$deb")"
if ! in_root sh -c 'apt-get update -q && cd /tmp && apt-get install -y -q ./iconedit_*.deb' \
    >"$root.log" 2>&1; then
    tail -n 40 "$root.log" >&2
    exit 1
fi
grep -E "^(Setting up iconedit|[0-9]+ upgraded)" "$root.log"
rm -f "$root.log"

echo "== inside the new root"
in_root iconedit-convert --version
in_root sh -c 'mkdir /tmp/out && cd /tmp && iconedit-convert bmp_24bit.bmp ico_4bit.ico -d out &&
    ls -l /tmp/out && test "$(stat -c %s /tmp/out/bmp_24bit.ico)" = 766'
missing=$(in_root ldd /usr/bin/iconedit | grep "not found" || true)
if [ -n "$missing" ]; then
    echo "FAIL: iconedit misses libraries: $missing" >&2
    exit 1
fi
# The editor itself starts and keeps running (Qt's offscreen platform, no display here).
status=0
in_root timeout 5 env QT_QPA_PLATFORM=offscreen iconedit || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL: iconedit ended with status $status instead of running" >&2
    exit 1
fi
echo "iconedit started and was still running after 5 s"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' iconedit
echo "PASS: the package installs and runs on a clean $release"
