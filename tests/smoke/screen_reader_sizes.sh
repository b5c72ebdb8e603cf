#!/bin/sh
# Usage: screen_reader_sizes.sh PROGRAM ICON
# The editor opening an icon of several sizes in a private X server and D-Bus session with the
# desktop's accessibility bus, read as a screen reader does (AT-SPI): the strip of sizes is a
# list that names every size, selects the one on the grid, and chooses one that is pressed.
set -eu
if [ $# -ne 2 ] || [ ! -x "$1" ]; then
    echo "screen reader sizes: usage: $0 PROGRAM ICON (an executable editor)" >&2
    exit 2
fi
missing=""
python=/usr/bin/python3
for tool in Xvfb dbus-run-session dbus-send "$python"; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher"
"$python" -c 'import pyatspi' 2>/dev/null || missing="$missing pyatspi"
if [ -n "$missing" ]; then
    echo "screen reader sizes: missing$missing (scripts/deps.sh installs them)" >&2
    exit 1
fi
exec dbus-run-session -- "$(dirname "$0")/../../scripts/with-x.sh" \
    "$python" "$(dirname "$0")/screen_reader_sizes.py" "$@"
