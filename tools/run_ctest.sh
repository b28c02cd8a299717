#!/usr/bin/env bash
# Runs CTest in the build folder given first, with the arguments after it. A test that failed only
# because LeakSanitizer's tracer crashed at exit (a known fault of the sanitizer,
# google/sanitizers#1353; see lsan_flake.sh) is run once more, and the output says so; every
# other failure fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
cd "$build"
if ctest --output-on-failure -j"$(nproc)" "$@"; then exit 0; fi
failed_log=Testing/Temporary/LastTestsFailed.log
[[ -f "$failed_log" ]] || exit 1
mapfile -t failed < <(cut -d: -f2- "$failed_log")
mapfile -t flaky < <(bash "$top/tools/lsan_flake.sh" "$build" "${failed[@]}")
if ((${#flaky[@]} == 0 || ${#flaky[@]} != ${#failed[@]})); then exit 1; fi
echo "run_ctest.sh: LeakSanitizer's tracer crashed at exit (google/sanitizers#1353) in:"
printf '  %s\n' "${flaky[@]}"
echo "run_ctest.sh: running them once more; a second failure fails the run."
pattern=$(printf '%s\n' "${flaky[@]}" | sed 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd'|')
ctest --output-on-failure -R "^(${pattern})\$"
