#!/bin/sh
# Usage: screen_reader.sh PROGRAM [CATALOGUE.ts]
#        screen_reader.sh --sizes PROGRAM ICON
# Starts the editor in a private X server and D-Bus session with the desktop's accessibility bus,
# and reads its window as a screen reader does (AT-SPI): every component's role, name and
# description, nothing of the images that are never on screen, and a name that follows a press.
# With a translation source, the names are expected in its language (LANGUAGE says which).
# With --sizes, the editor opens an icon of several sizes, and its strip of sizes is read instead:
# a list naming every size, the one on the grid selected, choosing the one that is pressed.
set -eu
script=screen_reader.py
if [ "${1:-}" = --sizes ]; then
    script=screen_reader_sizes.py
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ ! -x "$1" ]; then
    echo "screen reader: usage: $0 PROGRAM [CATALOGUE.ts] (an executable editor)" >&2
    exit 2
fi
missing=""
# The Debian interpreter, which the Debian package of the AT-SPI bindings belongs to.
python=/usr/bin/python3
for tool in Xvfb dbus-run-session dbus-send "$python"; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher"
"$python" -c 'import pyatspi' 2>/dev/null || missing="$missing pyatspi"
if [ -n "$missing" ]; then
    echo "screen reader: missing$missing (scripts/deps.sh installs them)" >&2
    exit 1
fi
exec dbus-run-session -- "$(dirname "$0")/../../scripts/with-x.sh" \
    "$python" "$(dirname "$0")/$script" "$@"
