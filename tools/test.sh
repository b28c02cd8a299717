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
cd "$BUILD_DIR"
export QT_QPA_PLATFORM=offscreen
if ctest --output-on-failure -j"$(nproc)" "$@"; then exit 0; fi
failed_log=Testing/Temporary/LastTestsFailed.log
[[ -f "$failed_log" ]] || exit 1
mapfile -t failed < <(cut -d: -f2- "$failed_log")
mapfile -t flaky < <(bash "$top/tools/lsan_flake.sh" "$BUILD_DIR" "${failed[@]}")
if ((${#flaky[@]} == 0 || ${#flaky[@]} != ${#failed[@]})); then exit 1; fi
echo "tools/test.sh: LeakSanitizer's tracer crashed at exit (google/sanitizers#1353) in:"
printf '  %s\n' "${flaky[@]}"
echo "tools/test.sh: running them once more; a second failure fails the run."
pattern=$(printf '%s\n' "${flaky[@]}" | sed 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd'|')
ctest --output-on-failure -R "^(${pattern})\$"
