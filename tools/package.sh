#!/usr/bin/env bash
# Installs what is missing, builds Release into build-pkg/ and makes the Debian package
# dist/tessel_VERSION_ARCH.deb (tessel, carto and tilekit), then has lintian check it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-pkg}
"$top/tools/install-deps.sh"
"$top/tools/install-deps.sh" "$top/tools/package-packages.txt"

# Debian's own hardening and optimisation flags, as a package built by dpkg-buildpackage has.
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# Only what is installed: the tests, benchmarks and fuzz replays are the test command's.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSEL_TESTS=OFF >/dev/null
cmake --build "$build" -- -j"$(nproc)"

rm -f "$top"/dist/tessel_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$top"/dist/tessel_*.deb)
echo "Package: $deb"
# Errors fail the command; the warnings left are explained in packaging/lintian-overrides.
lintian --fail-on error "$deb"
