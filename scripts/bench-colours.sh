#!/bin/sh
# Pictures reduced to the 16 colours against ImageMagick's -remap with the same colours, on the
# first 60 32 x 32 pictures of Debian's tango-icon-theme (fetched and unpacked into a temporary
# folder, never kept): mean CIEDE2000 difference per opaque pixel without dithering, and with
# error diffusion against ImageMagick's Floyd-Steinberg after a small blur in linear light; then
# the time one 32 x 32 picture takes. Then colours_bench: the time of each way against the plain
# RGB nearest colour. Installs what is missing and builds first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
BUILD_DIR="$build" "$top/scripts/build-bench.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
(cd "$work" && apt-get download tango-icon-theme >/dev/null 2>&1)
dpkg-deb -x "$work"/tango-icon-theme_*.deb "$work/theme"
"$build/bench/colours/colours_quality" palette "$work/palette.png"
mkdir "$work/im"
n=0
find "$work/theme" -path '*/32x32/*' -name '*.png' -type f | sort | head -n 60 >"$work/pictures"
while read -r picture; do
    n=$((n + 1))
    /usr/bin/convert "$picture" -dither None -remap "$work/palette.png" "PNG32:$work/im/$n-none.png"
    /usr/bin/convert "$picture" -dither FloydSteinberg -remap "$work/palette.png" \
        "PNG32:$work/im/$n-fs.png"
    echo "$picture $work/im/$n-none.png $work/im/$n-fs.png"
done <"$work/pictures" >"$work/list"
"$build/bench/colours/colours_quality" compare "$work/list"
"$build/bench/colours/colours_bench" "$@"
