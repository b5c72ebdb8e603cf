#!/bin/sh
# Writes src/window/startup_order.txt anew: the code sections the editor runs from its start to a
# settled window (empty at 100 % and at 200 %, and with a ten-image icon family named at start),
# which the link lays out side by side so that starting maps as few pages of the program as it
# can. Run it after changing what the window does at start-up and commit the list with the
# change; a stale list costs memory and time at start, never behaviour. Builds the benchmarks
# first (for the family), unless NO_BUILD=1 (then BUILD_DIR must hold such a build).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}

# Inside the private X server: the three profiles, side by side.
if [ "${1:-}" = --profiles ]; then
    scratch=$2
    session=""
    command -v dbus-run-session >/dev/null 2>&1 && session="dbus-run-session --"
    # PROFILE SCALE [FILE]: the editor under callgrind until it has long settled (it starts
    # slowly there), then ended; callgrind writes the profile as the program ends.
    profile() {
        out=$1
        scale=$2
        shift 2
        # shellcheck disable=SC2086
        HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" QT_QPA_PLATFORM=xcb \
            QT_SCALE_FACTOR="$scale" timeout -s TERM 40 $session valgrind -q --tool=callgrind \
            --demangle=no --callgrind-out-file="$out" "$build/iconedit" "$@" >/dev/null 2>&1 ||
            true
    }
    profile "$scratch/empty.out" 1 &
    profile "$scratch/scaled.out" 2 &
    profile "$scratch/family.out" 1 "$scratch/family.ico" &
    wait
    exit 0
fi

[ "${NO_BUILD:-0}" = 1 ] || BUILD_DIR="$build" "$top/scripts/build-bench.sh"
if ! command -v valgrind >/dev/null 2>&1; then
    echo "startup-order: valgrind is missing (package valgrind)" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/bench/startup/startup_family_fixture" "$scratch/family.ico"
mkdir -p "$scratch/home"
BUILD_DIR="$build" "$top/scripts/with-x.sh" --screen 2560x1600x24 "$0" --profiles "$scratch"
for out in empty scaled family; do
    [ -s "$scratch/$out.out" ] || { echo "startup-order: no profile of the $out case" >&2; exit 1; }
done
python3 "$top/scripts/startup_order.py" "$build" "$top/src/window/startup_order.txt" \
    "$scratch/empty.out" "$scratch/scaled.out" "$scratch/family.out"
