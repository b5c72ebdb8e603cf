#!/bin/sh
# Installs what is missing, builds the benchmarks in release mode and runs them.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR="$top/build-bench" "$top/scripts/build-bench.sh"
exec "$top/build-bench/bench/editing_bench" --benchmark_color=false "$@"
