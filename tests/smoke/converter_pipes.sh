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
expect_failure "Cannot open file $work/folder: Is a directory" \
    "$convert" "$work/folder" -o "$work/out.ico"
expect_failure "Cannot open file $work/gone.png: No such file or directory" \
    "$convert" "$work/gone.png" -o "$work/out.ico"
expect_failure "Cannot open file $work/gone.ico: No such file or directory" \
    "$convert" "$work/gone.ico" -o "$work/out.ico"
if [ -w /dev/full ]; then
    expect_failure "/dev/full: Stream write error: No space left on device" \
        "$convert" "$icon" -o /dev/full
    # Standard output is checked as any output is, for the icon and for the list.
    expect_failure "standard output: Stream write error: No space left on device" \
        sh -c '"$1" "$2" -o - >/dev/full' sh "$convert" "$icon"
    expect_failure "standard output: Stream write error: No space left on device" \
        sh -c '"$1" --list "$2" >/dev/full' sh "$convert" "$icon"
fi

# One line for each failure, in the converter's words alone: a folder that is not there is
# said once, and a damaged picture brings no message of the library that read it.
only_line() {
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$* said more than one line: $(cat "$work/err")"
}
expect_failure "Cannot write into folder $work/none: No such file or directory" \
    "$convert" "$icon" "$icon" "$icon" -d "$work/none"
only_line "-d $work/none"
python3 - "$work/cut.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"".join(b"\0" + bytes(range(192)) for _ in range(64))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 64, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 0)) + chunk(b"IEND", b""))
open(sys.argv[1], "wb").write(png[: len(png) // 2])
PY
expect_failure "Cannot read file $work/cut.png: no icon, cursor, bitmap or picture was found in it" \
    "$convert" "$work/cut.png" -o "$work/out.ico"
only_line "$work/cut.png"
echo "converter_pipes: standard input, /dev/stdin and <(...) convert; failures name the file"
