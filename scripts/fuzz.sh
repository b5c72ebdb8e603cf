#!/bin/sh
# Usage: scripts/fuzz.sh SECONDS [ico|bmp|programs|program_writer]...
# Installs clang if missing, builds the libFuzzer harnesses of the .ico reader, the .bmp import
# path, the program and icon library reader and the icon writer, and runs each for SECONDS,
# seeded with the test fixtures. New inputs collect in
# build-fuzz/corpus-READER, crashes in build-fuzz/artifacts-READER.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: $0 SECONDS [ico|bmp]...}
shift
readers=${*:-ico bmp programs program_writer}
"$top/scripts/deps.sh"
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
    as_root=; [ "$(id -u)" -eq 0 ] || as_root=sudo
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q clang libclang-rt-14-dev
fi
build=$top/build-fuzz
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DICONEDIT_FUZZ=ON -DICONEDIT_BUILD_TESTS=OFF >/dev/null
for r in $readers; do
    cmake --build "$build" --target "fuzz_$r" >/dev/null
    mkdir -p "$build/corpus-$r" "$build/artifacts-$r"
    seeds=$build/seeds-$r
    rm -rf "$seeds" && mkdir -p "$seeds"
    if [ "$r" = programs ] || [ "$r" = program_writer ]; then
        cp "$top"/tests/programs/fixtures/*.dll "$top"/tests/programs/fixtures/*.exe \
            "$top"/tests/programs/fixtures/*.icl "$seeds"/
    else
        cp "$top"/tests/icon/fixtures/*."$r" "$seeds"/
    fi
    echo "fuzz_$r: $seconds s"
    "$build/fuzz/fuzz_$r" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts-$r/" \
        "$build/corpus-$r" "$seeds" 2>&1 | grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|==|SUMMARY|artifact)' || true
done
