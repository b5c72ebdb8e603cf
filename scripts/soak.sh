#!/bin/sh
# Usage: scripts/soak.sh [ACTIONS] [SEED]
# Drives the real window (offscreen) with ACTIONS random user actions (default one million)
# and prints the actions per second and the memory at the start and at the end.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
BUILD_DIR="$top/build-soak" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release
QT_QPA_PLATFORM=offscreen ICONEDIT_SOAK_ACTIONS=${1:-1000000} ICONEDIT_SOAK_SEED=${2:-1} \
    "$top/build-soak/tests/window_tests" --gtest_filter='Soak.*'
