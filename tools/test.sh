#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; arguments go to CTest (e.g. -R tilekit).
# The tests run under AddressSanitizer and UndefinedBehaviorSanitizer (-DTESSEL_SANITIZE=ON) in
# build-test/; TESSEL_SANITIZE=OFF runs them on a plain build instead.
# A test that failed only because LeakSanitizer's tracer crashed at exit (a known fault of the
# sanitizer, google/sanitizers#1353) is run once more, and the output says so; every other
# failure fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$top/build-test}
export CMAKE_EXTRA_ARGS="-DTESSEL_SANITIZE=${TESSEL_SANITIZE:-ON} ${CMAKE_EXTRA_ARGS:-}"
"$top/tools/install-deps.sh"
"$top/tools/build.sh"
QT_QPA_PLATFORM=offscreen exec bash "$top/tools/run_ctest.sh" "$BUILD_DIR" "$@"
