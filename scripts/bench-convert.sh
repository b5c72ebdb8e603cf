#!/bin/sh
# Converter benchmark: 1000 small .bmp and .ico files through one iconedit-convert process,
# against ImageMagick's convert once per file; files per second for both.
# Arguments go to convert_bench (e.g. --rounds 5). Installs what is missing and builds first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
BUILD_DIR="$build" "$top/scripts/build-bench.sh"
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT INT TERM
"$build/bench/convert/convert_make_inputs" "$inputs" 1000
"$build/bench/convert/convert_bench" "$@" "$inputs" "$build/iconedit-convert" \
    /usr/bin/convert-im6.q16
