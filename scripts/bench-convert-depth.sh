#!/bin/sh
# Full-colour families from pictures: iconedit-convert --sizes 16,24,32,48,256 --depth 32 over
# 1000 square PNG pictures with soft edges against ImageMagick's mogrify -define
# icon:auto-resize=16,24,32,48,256 over the same (one process each), into a folder on the disk
# and into one in memory; files per second for each, then each program's mean colour difference
# (CIEDE2000, alpha-weighted) and alpha difference from the pictures' area average in linear
# light. Arguments go to convert_depth_bench (e.g. --rounds 5). Installs what is missing and
# builds first; COUNT in the environment changes the number of pictures.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
BUILD_DIR="$build" "$top/scripts/build-bench.sh"
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT INT TERM
"$build/bench/convert/convert_depth_make_inputs" "$inputs" "${COUNT:-1000}"
"$build/bench/convert/convert_depth_bench" "$@" "$inputs" "$build/iconedit-convert" /usr/bin
