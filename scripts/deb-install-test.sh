#!/bin/sh
# Proves that the package installs on a clean Debian system of this machine's release: makes a
# throw-away root with debootstrap from the Debian mirror this machine's apt uses, installs the
# package there with `apt-get install --no-install-recommends ./iconedit_*.deb` (the leanest
# install a user can make), then runs both programs inside, the editor under an X server, and
# opens both manual pages with man. Needs root, xvfb and x11-utils here, and network access to
# that mirror; takes several minutes. Not run by ctest.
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
command -v xvfb-run >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1 ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth \
        x11-utils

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

echo "== apt-get install --no-install-recommends ./$(basename "$deb")"
if ! in_root sh -c 'apt-get update -q && cd /tmp &&
    apt-get install -y -q --no-install-recommends ./iconedit_*.deb' >"$root.log" 2>&1; then
    tail -n 40 "$root.log" >&2
    exit 1
fi
grep -E "^(Setting up iconedit|[0-9]+ upgraded)" "$root.log"
rm -f "$root.log"

echo "== inside the new root"
in_root iconedit-convert --version
in_root sh -c 'mkdir /tmp/out && cd /tmp && iconedit-convert bmp_24bit.bmp ico_4bit.ico -d out &&
    ls -l /tmp/out && test "$(stat -c %s /tmp/out/bmp_24bit.ico)" = 766'
# The recommended packages stayed out, so what follows runs on the dependencies alone.
for recommended in $(dpkg-deb -f "$deb" Recommends | tr -d ','); do
    if in_root dpkg-query -W -f='${Status}' "$recommended" 2>/dev/null | grep -q "ok installed"
    then
        echo "FAIL: $recommended is installed although only recommended" >&2
        exit 1
    fi
done
# The X11 platform plugin is Qt's, loaded at run time: its libraries count as much as ours.
missing=$(in_root sh -c 'ldd /usr/bin/iconedit /usr/lib/*/qt6/plugins/platforms/libqxcb.so' |
    grep "not found" || true)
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

# The editor as a desktop user starts it: on X11, under an Xvfb of this machine. The server runs
# outside the root so that none of its packages lands in there; the root reaches its socket in
# the abstract namespace and gets a copy of its cookie. It never resets, so the editor cannot
# connect in the middle of a reset that a departing xwininfo set off.
title="Icon Editor $(dpkg-deb -f "$deb" Version)"
under_x='
root=$1
title=$2
cp "$XAUTHORITY" "$root/tmp/xauthority"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    XAUTHORITY=/tmp/xauthority QT_QPA_PLATFORM=xcb iconedit &
pid=$!
tries=0
while ! xwininfo -root -tree 2>/dev/null | grep -qF "$title\":"; do
    tries=$((tries + 1))
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -gt 300 ]; then
        echo "FAIL: iconedit showed no window \"$title\" under X" >&2
        kill "$pid" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "iconedit showed its window \"$title\" under X"
'
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" sh -c "$under_x" under-x "$root" "$title"

# Both manual pages, read with man as a user would (man-db comes in only now, after the
# programs ran on the package's own dependencies).
if ! in_root apt-get install -y -q --no-install-recommends man-db >"$root.log" 2>&1; then
    tail -n 20 "$root.log" >&2
    exit 1
fi
rm -f "$root.log"
for page in iconedit iconedit-convert; do
    text=$(in_root env MANWIDTH=80 man "$page" 2>&1) || {
        echo "FAIL: man $page: $text" >&2
        exit 1
    }
    heading="$(printf '%s' "$page" | tr a-z A-Z)(1)"
    if ! printf '%s\n' "$text" | head -n 1 | grep -q "^$heading " ||
        ! printf '%s\n' "$text" | grep -q "^NAME"; then
        echo "FAIL: man $page shows no manual page:" >&2
        printf '%s\n' "$text" | head -n 10 >&2
        exit 1
    fi
    echo "man $page: $(printf '%s\n' "$text" | grep -A1 "^NAME" | tail -n 1 | sed 's/^ *//')"
done
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' iconedit
echo "PASS: the package installs and runs on a clean $release"
