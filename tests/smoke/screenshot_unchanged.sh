#!/bin/sh
# Usage: screenshot_unchanged.sh PROGRAM
# At 100 % the fresh window is pixel for pixel the photograph in docs/screenshot.png.
set -eu
program=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_SCALE_FACTOR=1 "$top/scripts/screenshot.sh" --program "$program" "$work/window.png" >/dev/null
differing=$(compare-im6.q16 -metric AE "$work/window.png" "$top/docs/screenshot.png" \
    "$work/diff.png" 2>&1 || true)
if [ "$differing" != 0 ]; then
    echo "screenshot_unchanged: $differing pixels differ from docs/screenshot.png" >&2
    exit 1
fi
echo "screenshot_unchanged: identical to docs/screenshot.png"
