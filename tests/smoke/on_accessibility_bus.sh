#!/bin/sh
# Usage: on_accessibility_bus.sh COMMAND [ARGS...]
# Runs a test program on X with the desktop's accessibility bus up and Qt's bridge to it on, so
# that what the program tells assistive technology is sent (on the offscreen platform it is not).
set -eu
if [ $# -lt 1 ]; then
    echo "on accessibility bus: usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi
missing=""
for tool in Xvfb dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher"
if [ -n "$missing" ]; then
    echo "on accessibility bus: missing$missing (scripts/deps.sh installs them)" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
# Qt finds the bus only if it is there when the program starts; asking for its address starts
# its launcher.
exec dbus-run-session -- sh -c '
    tries=0
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || { echo "on accessibility bus: no bus" >&2; exit 1; }
        sleep 0.2
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$0" "$@"
' "$here/../../scripts/with-x.sh" "$@"
