#!/bin/sh
# Usage: real_window.sh PROGRAM
# Starts the editor in a private X server, waits for its main window, checks that the window's
# client area is 403 x 394 pixels, and stops the editor. Needs xvfb-run (xvfb, xauth) and
# xwininfo (x11-utils); works without a display of its own, as root too.
set -eu

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "smoke: usage: $0 PROGRAM (an executable editor)" >&2
    exit 2
fi
program=$1
for tool in xvfb-run xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "smoke: $tool is missing (packages xvfb, xauth, x11-utils)" >&2
        exit 1
    fi
done

inside='
program=$1
"$program" &
pid=$!
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
id=
tries=0
while [ -z "$id" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "smoke: the editor ended before showing its window" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "smoke: no window captioned \"Veldo'"'"'s Icon Editor 1.5\" within 30 seconds" >&2
        stop
        exit 1
    fi
    sleep 0.1
    id=$(xwininfo -root -tree 2>/dev/null |
        sed -n "s/^ *\(0x[0-9a-f]*\) \"Veldo.s Icon Editor 1\.5\".*/\1/p" | head -n 1)
done
info=$(xwininfo -id "$id")
width=$(echo "$info" | sed -n "s/^ *Width: *//p")
height=$(echo "$info" | sed -n "s/^ *Height: *//p")
stop
if [ "$width" != 403 ] || [ "$height" != 394 ]; then
    echo "smoke: the window'"'"'s client area is ${width} x ${height}, not 403 x 394" >&2
    exit 1
fi
echo "smoke: window $id shows a 403 x 394 client area"
'
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" sh -c "$inside" smoke "$program"
