#!/bin/sh
# Start-up benchmark: the editor against a bare Qt window of its size (the floor) and the same
# window with one label, started in turn in their own Xvfb without a window manager: the empty
# window at 100 % and 200 %, and with a ten-image icon family named at start; time to the window
# being mapped and to its first complete frame, RSS 3 s after the start, and the time from the
# close request to the process's end. Arguments go to startup_bench (e.g. --runs 20); further
# editors to compare (an older build, say) go after `--`. Installs what is missing and builds
# first, unless NO_BUILD=1 (then BUILD_DIR must hold a build with the benchmarks).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
[ "${NO_BUILD:-0}" = 1 ] || BUILD_DIR="$build" "$top/scripts/build-bench.sh"
options=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    options="$options $1"
    shift
done
[ $# -eq 0 ] || shift

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
# Xvfb names its display once it is ready. It never resets, so a program never meets a server in
# the middle of starting over after the previous one left.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
read -r display <"$scratch/display"

# The family every run names at start, made afresh: no file from outside the repository.
"$build/bench/startup/startup_family_fixture" "$scratch/family.ico"

# A home of its own, so the editor's settings file is its own too; all programs share it.
mkdir -p "$scratch/home"
# A desktop session has a session bus, which Qt's accessibility bridge looks for at the first
# text a window shows; without one Qt tries to start one, which no desktop user pays for.
session=""
command -v dbus-run-session >/dev/null 2>&1 && session="dbus-run-session --"
echo "session bus: ${session:-none}"
# shellcheck disable=SC2086
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" DISPLAY=":$display" \
    QT_QPA_PLATFORM=xcb $session "$build/bench/startup/startup_bench" $options \
    --family "$scratch/family.ico" "$build/bench/startup/startup_floor_window" \
    "$build/bench/startup/startup_label_window" "$build/iconedit" "$@"
