#!/bin/sh
# Usage: wayland.sh PROGRAM
# Starts the editor as a native Wayland client of a headless Weston compositor, with an icon
# named on its command line, and checks from the client's protocol log that it opened its one
# window under its own title and desktop file name, showed no error report and kept running.
set -eu
program=$1
icon="$(cd "$(dirname "$0")/.." && pwd)/icon/fixtures/ico_4bit.ico"
work=$(mktemp -d)
chmod 700 "$work"
compositor=
editor=
cleanup() {
    [ -n "$editor" ] && kill "$editor" 2>/dev/null
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work"
socket=iconedit-smoke

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
compositor=$!
tries=0
while [ ! -S "$work/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$compositor" 2>/dev/null; then
        echo "wayland: the headless compositor did not start" >&2
        cat "$work/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done

# WAYLAND_DEBUG makes the client log every request it sends.
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
    "$program" "$icon" 2>"$work/client.log" &
editor=$!
tries=0
while ! grep -q 'set_title("Veldo.s Icon Editor 1\.5")' "$work/client.log"; do
    tries=$((tries + 1))
    if grep -q 'set_title("Icon Editor")' "$work/client.log"; then
        echo "wayland: the editor showed an error report at start" >&2
        exit 1
    fi
    if [ "$tries" -gt 200 ] || ! kill -0 "$editor" 2>/dev/null; then
        echo "wayland: the editor opened no window of its own; its log ends:" >&2
        grep -v '^\[' "$work/client.log" | tail -n 20 >&2
        exit 1
    fi
    sleep 0.1
done
# Time to read the icon, paint and show any error report.
sleep 2
fail=0
if ! kill -0 "$editor" 2>/dev/null; then
    echo "wayland: the editor ended" >&2
    fail=1
fi
if ! grep -q 'set_app_id("example.iconedit.IconEditor")' "$work/client.log"; then
    echo "wayland: the window does not carry the desktop file name" >&2
    fail=1
fi
if grep -q 'set_title("Icon Editor")' "$work/client.log"; then
    echo "wayland: the editor showed an error report" >&2
    fail=1
fi
if ! grep -q 'wl_surface@[0-9]*\.commit()' "$work/client.log"; then
    echo "wayland: the window was never drawn" >&2
    fail=1
fi
[ "$fail" -eq 0 ] || exit 1
echo "wayland: a native client window, its own title and app id, no error report"
