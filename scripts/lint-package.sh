#!/bin/sh
# Builds the Debian package (scripts/package.sh) and checks it with Debian's own lintian, as a
# distribution's packager would. Any error, warning or info fails: info is where an unhardened
# (no bind-now) or unstripped program shows. Pedantic and experimental tags are shown, not
# failed. An override, if ever needed, goes into the package with a comment saying why.
# Usage: scripts/lint-package.sh [iconedit_VERSION_ARCH.deb]   (default: made by package.sh)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
deb=${1:-}
[ -n "$deb" ] || deb=$("$top/scripts/package.sh" | tail -n 1)
echo "== lintian $(basename "$deb")"
if ! lintian --display-info --pedantic --display-experimental --fail-on error,warning,info \
    "$deb"; then
    echo "FAIL: lintian finds fault with $deb" >&2
    exit 1
fi
echo "PASS: lintian accepts $(basename "$deb")"
