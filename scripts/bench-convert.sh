#!/bin/sh
# Converter benchmark on 1000 small .bmp and .ico files: iconedit-convert over the whole batch
# against ImageMagick's mogrify over the whole batch (one process each), into a folder on the
# disk and into a folder in memory (/dev/shm); files per second for each. A second, labelled
# line gives ImageMagick's convert started once per file, which mostly measures its start-up.
# Arguments go to convert_bench (e.g. --rounds 5, --per-file 0 to leave that line out).
# Installs what is missing and builds first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
BUILD_DIR="$build" "$top/scripts/build-bench.sh"
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT INT TERM
"$build/bench/convert/convert_make_inputs" "$inputs" 1000
"$build/bench/convert/convert_bench" "$@" "$inputs" "$build/iconedit-convert" /usr/bin
