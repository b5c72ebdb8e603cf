#!/bin/sh
# Installs the Debian 12 packages the editor needs to build, run and test; as root or through
# sudo. Does nothing when they are all there.
set -eu
packages="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth x11-utils fonts-liberation
  fonts-dejavu-core imagemagick python3 python3-pil desktop-file-utils appstream dpkg-dev file
  xdotool weston qt6-wayland dbus at-spi2-core python3-pyatspi lintian libqt6svg6 icoutils
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gcc-mingw-w64-x86-64 wine64"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "deps.sh: installing$missing needs root; run as root or install sudo" >&2
    exit 1
fi
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
