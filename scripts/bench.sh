#!/bin/sh
# Installs what is missing, builds the benchmarks in release mode and runs them.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
BUILD_DIR="$top/build-bench" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
    -DICONEDIT_BUILD_BENCH=ON -DICONEDIT_BUILD_TESTS=OFF
exec "$top/build-bench/bench/editing_bench" --benchmark_color=false "$@"
