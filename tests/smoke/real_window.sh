#!/bin/sh
# Usage: real_window.sh PROGRAM
# Starts the editor in a private X server, photographs its main window and checks that the
# window's client area is 403 x 394 pixels.
set -eu
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "smoke: usage: $0 PROGRAM (an executable editor)" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/../../scripts/screenshot.sh" --program "$1" "$work/window.png" >/dev/null
size=$(identify-im6.q16 -format '%wx%h' "$work/window.png")
if [ "$size" != 403x394 ]; then
    echo "smoke: the window's client area is $size, not 403x394" >&2
    exit 1
fi
echo "smoke: the window shows a 403 x 394 client area"
