#!/bin/sh
# Usage: close_ends.sh PROGRAM
# Starts the editor in a private X server, asks its window to close as a window manager's close
# button does, and checks that the process then ends by itself, successfully. The bound is
# generous: it tells a process that never ends from one that does, not a fast end from a slow one.
set -eu
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "smoke: usage: $0 PROGRAM (an executable editor)" >&2
    exit 2
fi
for tool in xvfb-run xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "smoke: $tool is missing (packages xvfb, xdotool, python3)" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
inside='
program=$1
closer=$2
"$program" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
if [ -z "$window" ]; then
    kill -9 "$pid" 2>/dev/null || true
    echo "smoke: the editor showed no window" >&2
    exit 1
fi
python3 "$closer" "$window"
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        kill -9 "$pid" 2>/dev/null || true
        echo "smoke: the editor still runs 20 s after its window was asked to close" >&2
        exit 1
    fi
    sleep 0.1
done
wait "$pid"
'
# A home of its own: closing writes the settings. A sanitized build's leak report at the end would
# count the session bus library's own lasting allocations against the exit this test is about.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
HOME="$work" XDG_CONFIG_HOME="$work/.config" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    sh -c "$inside" sh "$1" "$(dirname "$0")/close_window.py"
echo "smoke: the editor ends by itself once its window is asked to close"
