#!/bin/sh
# Usage: scripts/with-x.sh [--screen WxHxD] COMMAND [ARGS...]
# Runs COMMAND with DISPLAY set to a private Xvfb server, then stops the server and waits for it
# to be gone. The server picks a free display itself (-displayfd) once it can listen on it, so
# two servers are never handed the same display, not even while an earlier one is still going
# away (xvfb-run -a only looks for lock files, and can pick a display that is still in use).
# The server never resets: by default it starts over whenever its last client leaves, and a
# program that connects during that reset (the editor starting while a short-lived xwininfo or
# xdotool goes) is turned away with "could not connect to display".
set -eu
screen=1024x768x24
if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [--screen WxHxD] COMMAND [ARGS...]" >&2
    exit 2
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "with-x: Xvfb is missing (package xvfb)" >&2
    exit 1
fi
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
# Whether the server still runs (an ended one not yet waited for counts as gone).
running() {
    state=$(cut -d' ' -f3 "/proc/$server/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}
stop() {
    kill "$server" 2>/dev/null || true
    # A server that misses its signal would hold the caller forever: asked again after 2 s, made
    # to go after 5 s.
    waited=0
    while running; do
        waited=$((waited + 1))
        if [ "$waited" -eq 20 ]; then
            kill "$server" 2>/dev/null || true
        elif [ "$waited" -ge 50 ]; then
            kill -9 "$server" 2>/dev/null || true
            break
        fi
        sleep 0.1
    done
    wait "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM
tries=0
until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "with-x: Xvfb did not start" >&2
        cat "$work/log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
# A private server without an authority file lets local clients in.
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
