#!/bin/sh
# Installs what is missing, builds, and starts the editor with the given arguments.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh"
exec "${BUILD_DIR:-$top/build}/iconedit" "$@"
