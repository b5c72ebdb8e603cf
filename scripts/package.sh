#!/bin/sh
# Installs what is missing, builds in release mode and makes the Debian package
# iconedit_<version>_<arch>.deb in BUILD_DIR (default: build-deb); prints its path.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-deb}
"$top/scripts/deps.sh"
# Beyond building: dpkg-shlibdeps works out the package's dependencies, and CPack finds the
# programs to give it with file.
missing=""
for p in dpkg-dev file; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
# Debian's own build flags with every hardening feature (bind-now among them), as its packages
# are built; read in the source folder, whose path the file-prefix map takes out of the programs.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags=$(cd "$top" && echo "$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)")
ldflags=$(cd "$top" && dpkg-buildflags --get LDFLAGS)
BUILD_DIR="$build" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DICONEDIT_BUILD_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
cd "$build"
rm -f iconedit_*.deb
cpack -G DEB >/dev/null
ls "$build"/iconedit_*.deb
