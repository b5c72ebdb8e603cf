#!/bin/sh
# Putting an icon into programs: the main icon of a 100 MB program (mostly data after its
# sections) against copying the file as durably, and of a 1 MB program against one run of
# wrestool -x. Installs what is missing and builds first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
BUILD_DIR="$build" "$top/scripts/build-bench.sh"
exec "$build/bench/programs/program_writer_bench" --benchmark_color=false "$@"
