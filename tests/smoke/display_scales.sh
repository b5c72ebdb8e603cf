#!/bin/sh
# Usage: display_scales.sh PROGRAM
# The real window at display scales from 100 % to 300 % (QT_SCALE_FACTOR) in a private X server:
# in a photograph of each, the grid's lines are equally wide, its cells differ by at most one
# device pixel and show their colours at their centres; a press on the first and on the last
# device pixel of a cell's inside marks that cell. Needs Xvfb, xwininfo, xdotool,
# ImageMagick and python3 with PIL.
set -eu
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "display_scales: usage: $0 PROGRAM (an executable editor)" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=xcb "$here/../../scripts/with-x.sh" --screen 1600x1400x24 \
    /usr/bin/python3 "$here/display_scales.py" "$1" "$work"
