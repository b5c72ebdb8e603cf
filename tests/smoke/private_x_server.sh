#!/bin/sh
# Usage: private_x_server.sh
# The private X server of scripts/with-x.sh lets every client in, also while other clients come
# and go: a server that starts over when its last client leaves turns away whoever connects
# during that, which is how a smoke test's editor lost its display.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
command -v xdpyinfo >/dev/null 2>&1 || {
    echo "private_x_server: xdpyinfo is missing (package x11-utils)" >&2
    exit 1
}
inside='
( while :; do xdpyinfo >/dev/null 2>&1; done ) &
others=$!
turned_away=0
i=0
while [ "$i" -lt 300 ]; do
    xdpyinfo >/dev/null 2>&1 || turned_away=$((turned_away + 1))
    i=$((i + 1))
done
kill "$others"
wait "$others" 2>/dev/null || true
if [ "$turned_away" -ne 0 ]; then
    echo "private_x_server: $turned_away of 300 clients could not connect" >&2
    exit 1
fi
echo "private_x_server: 300 clients connected while others came and went"
'
"$top/scripts/with-x.sh" sh -c "$inside"
