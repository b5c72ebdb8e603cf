#!/bin/sh
# Installs what is missing, builds, and runs every test: once in the normal build and once in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer; then lints the Debian package.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
run_suite() {
    build=$1
    shift
    BUILD_DIR=$build "$top/scripts/build.sh" "$@"
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600)
}
run_suite "${BUILD_DIR:-$top/build}"
run_suite "$top/build-asan" -DICONEDIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
"$top/scripts/lint-package.sh"
