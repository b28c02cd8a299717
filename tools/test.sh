#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; arguments go to CTest (e.g. -R tilekit).
# The tests run under AddressSanitizer and UndefinedBehaviorSanitizer (-DTESSEL_SANITIZE=ON) in
# build-test/; TESSEL_SANITIZE=OFF runs them on a plain build instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$top/build-test}
export CMAKE_EXTRA_ARGS="-DTESSEL_SANITIZE=${TESSEL_SANITIZE:-ON} ${CMAKE_EXTRA_ARGS:-}"
"$top/tools/install-deps.sh"
"$top/tools/build.sh"
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
