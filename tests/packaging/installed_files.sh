#!/bin/sh
# Installs the build into a scratch root as a package would (prefix /usr) and checks what lands
# there: both programs run, the icon is there at every size, and the desktop's validators accept
# the desktop entry and the metainfo. Exits 77 (skipped) when a validator is not installed.
# Usage: installed_files.sh BUILD_DIR
set -eu
build=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "installed_files.sh: $tool is not installed; skipped" >&2
        exit 77
    fi
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
id=example.iconedit.IconEditor
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

for program in iconedit iconedit-convert; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed"
done
version=$("$usr/bin/iconedit-convert" --version) || fail "installed iconedit-convert --version"
[ "$version" = "iconedit-convert 1.5" ] || fail "version says '$version'"

desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx 'Name=Icon Editor' "$desktop" || fail "desktop entry name"
grep -qx 'Exec=iconedit %f' "$desktop" || fail "desktop entry Exec"
grep -qx 'MimeType=image/vnd.microsoft.icon;image/x-icon;image/bmp;' "$desktop" ||
    fail "desktop entry MimeType"
appstreamcli validate --no-net --pedantic --explain "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"1.5\"" "$metainfo" || fail "metainfo release 1.5"

for size in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -f "$png" ]; then
        fail "icon $png missing"
        continue
    fi
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon $png is $dims"
done

# The documents a Debian system expects: manual pages and changelog compressed, the copyright
# file plain; the pages render without a warning from groff (what lintian checks).
for program in iconedit iconedit-convert; do
    page="$usr/share/man/man1/$program.1.gz"
    if ! gzip -t "$page" 2>/dev/null; then
        fail "manual page $page missing or not compressed"
        continue
    fi
    if command -v man >/dev/null 2>&1; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 \
            >/dev/null)
        [ -z "$warnings" ] || fail "manual page $program: $warnings"
    fi
    gzip -dc "$page" | grep -q "^\.TH .* \"iconedit 1\.5\"" || fail "manual page $program version"
done
doc="$usr/share/doc/iconedit"
gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -q '^iconedit (1\.5) ' ||
    fail "changelog.gz missing or not about 1.5"
head -n 1 "$doc/copyright" 2>/dev/null |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright file missing or not machine-readable"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo project_license"
exit $status
