#!/bin/sh
# Installs what is missing and builds the benchmarks in release mode into BUILD_DIR
# (default: build-bench), for the bench*.sh commands.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
BUILD_DIR="${BUILD_DIR:-$top/build-bench}" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
    -DICONEDIT_BUILD_BENCH=ON -DICONEDIT_BUILD_TESTS=OFF
