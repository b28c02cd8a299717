#!/usr/bin/env bash
# Installs what is missing, builds Release into build-pkg/, makes the Debian package of tessel,
# carto and tilekit, dist/tessel_VERSION_ARCH.deb, and has lintian check it. BUILD_DIR and
# DIST_DIR may name other folders.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-pkg}
dist=${DIST_DIR:-$top/dist}
"$top/tools/install-deps.sh"
"$top/tools/install-deps.sh" "$top/tools/package-packages.txt"

# Built as Debian builds its own packages: dpkg-buildflags' hardening (all of it) and its -O2 in
# place of CMake's Release -O3.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
# Only what is installed: the tests, benchmarks and fuzz replays are the test command's.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DTESSEL_TESTS=OFF >/dev/null
cmake --build "$build" -- -j"$(nproc)"

rm -f "$dist"/tessel_*.deb
(cd "$build" && cpack -G DEB -D CPACK_OUTPUT_FILE_PREFIX="$dist")
deb=$(ls "$dist"/tessel_*.deb)
echo "Package: $deb"
# An error fails the command.
lintian --fail-on error "$deb"
