#!/bin/sh
# Usage: scripts/screenshot.sh [--program PROGRAM] OUT.png [ARGS...]
# Builds the editor if needed (into $BUILD_DIR, default build/ at the top of the project), starts
# it with ARGS in a private X server, writes a PNG of its window to OUT.png and stops it again.
# With --program, that editor is photographed instead and nothing is built.
set -eu

program=
if [ "${1:-}" = --program ]; then
    program=$2
    shift 2
fi

if [ $# -lt 1 ]; then
    echo "usage: $0 OUT.png [ARGS...]" >&2
    exit 2
fi
out=$1
shift
case $out in
/*) ;;
*) out=$(pwd)/$out ;;
esac

if [ -z "$program" ]; then
    root=$(cd "$(dirname "$0")/.." && pwd)
    build=${BUILD_DIR:-$root/build}
    if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
        cmake -S "$root" -B "$build" -G Ninja >/dev/null
    fi
    cmake --build "$build" --target iconedit >/dev/null
    program=$build/iconedit
fi

for tool in Xvfb xwininfo import-im6.q16; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshot: $tool is missing (packages xvfb, x11-utils, imagemagick)" >&2
        exit 1
    fi
done

# Inside the X server: start the editor, wait for its window, photograph it, stop the editor.
inside='
program=$1
out=$2
shift 2
"$program" "$@" &
pid=$!
id=
tries=0
while [ -z "$id" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "screenshot: the editor ended before showing its window" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "screenshot: no editor window after 30 seconds" >&2
        kill "$pid"
        exit 1
    fi
    sleep 0.1
    id=$(xwininfo -root -tree 2>/dev/null |
        sed -n "s/^ *\(0x[0-9a-f]*\) \"Veldo.s Icon Editor 1\.5\".*/\1/p" | head -n 1)
done
# Let the first paint reach the screen.
sleep 1
status=0
import-im6.q16 -window "$id" "png:$out" || status=1
kill "$pid"
wait "$pid" 2>/dev/null || true
exit $status
'
QT_QPA_PLATFORM=xcb "$(dirname "$0")/with-x.sh" sh -c "$inside" screenshot \
    "$program" "$out" "$@"
echo "$out"
