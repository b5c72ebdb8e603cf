#!/bin/bash
# Usage: converter_pipes.sh CONVERTER ICON
# The converter in shell pipelines, as a user types them: standard input as "-", /dev/stdin and
# a process substitution each give the icon the file gives; a folder, a missing file and a full
# device are reported by name with the reason, and the status is 1. Needs no display and no
# standard input of its own.
set -eu
convert=$1
icon=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The messages in English, whatever language the machine speaks.
export LC_ALL=C LANGUAGE=

fail() {
    echo "converter_pipes: $*" >&2
    exit 1
}

"$convert" "$icon" -o "$work/expected.ico"
cat "$icon" | "$convert" - -o "$work/dash.ico"
cat "$icon" | "$convert" /dev/stdin -o "$work/stdin.ico"
"$convert" <(cat "$icon") -o "$work/substituted.ico"
for made in dash stdin substituted; do
    cmp -s "$work/expected.ico" "$work/$made.ico" || fail "$made: not the icon the file gives"
done
[ "$(cat "$icon" | "$convert" --list -)" = "1 - 32x32x4" ] || fail "--list - lists otherwise"

# What cannot be read or written: status 1 and a line naming it, with the reason.
expect_failure() {
    local expected=$1
    shift
    local status=0
    "$@" 2>"$work/err" </dev/null || status=$?
    [ "$status" = 1 ] || fail "$* gave status $status"
    grep -qxF -- "$expected" "$work/err" || fail "$* said: $(cat "$work/err")"
}
mkdir "$work/folder"
expect_failure "$work/folder: Cannot open file $work/folder: Is a directory" \
    "$convert" "$work/folder" -o "$work/out.ico"
expect_failure "$work/gone.png: Cannot open file $work/gone.png: No such file or directory" \
    "$convert" "$work/gone.png" -o "$work/out.ico"
if [ -w /dev/full ]; then
    expect_failure "/dev/full: Stream write error: No space left on device" \
        "$convert" "$icon" -o /dev/full
fi
echo "converter_pipes: standard input, /dev/stdin and <(...) convert; failures name the file"
