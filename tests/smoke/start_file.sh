#!/bin/sh
# Usage: start_file.sh PROGRAM
# Starts the editor in a private X server with an icon named on its command line and checks, in
# a photograph of its window, that the grid shows the icon's pixels. Needs Xvfb, xwininfo,
# ImageMagick and python3.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 32 x 32 icon: the left half red, the right half blue, no transparent pixel.
/usr/bin/python3 - "$work/half.ico" <<'PY'
import struct, sys
table = [(0,0,0),(128,0,0),(0,128,0),(128,128,0),(0,0,128),(128,0,128),(0,128,128),(192,192,192),
         (128,128,128),(255,0,0),(0,255,0),(255,255,0),(0,0,255),(255,0,255),(0,255,255),(255,255,255)]
data = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 4, 744, 22)
data += struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, 512, 0, 0, 0, 0)
data += b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in table)
data += (bytes([0x99] * 8) + bytes([0xCC] * 8)) * 32
data += bytes(128)
open(sys.argv[1], "wb").write(data)
PY

out="$work/shot.png"
"$(dirname "$0")/../../scripts/screenshot.sh" --program "$program" "$out" \
    "$work/half.ico" >/dev/null
pixel() {
    convert-im6.q16 "$out" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# Cell (0, 0), cell (31, 31), and the grid line left of cell (1, 0), in window coordinates.
check() {
    got=$(pixel "$1" "$2")
    if [ "$got" != "$3" ]; then
        echo "start_file: window pixel ($1, $2) is $got, expected $3" >&2
        exit 1
    fi
}
check 76 60 255,0,0
check 324 308 0,0,255
check 80 60 0,0,0
echo "start_file: the grid shows the icon named on the command line"
