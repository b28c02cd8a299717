#!/usr/bin/env bash
# Reads CTest's log of the last run (Testing/Temporary/LastTest.log under the build folder given)
# and prints, one a line, those of the tests named after it whose output shows LeakSanitizer's
# tracer crashing at exit (google/sanitizers#1353): both "Tracer caught signal 11" and
# "LeakSanitizer has encountered a fatal error". Any other failure is not printed.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
shift
[[ -f "$log" ]] || exit 0
for name in "$@"; do
  output=$(awk -v name="$name" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, "Test: ") + 6) == name { on = 1; next }
    on && index($0, "\"" name "\" end time:") == 1 { on = 0 }
    on { print }' "$log")
  if grep -qF "Tracer caught signal 11" <<<"$output" &&
    grep -qF "LeakSanitizer has encountered a fatal error" <<<"$output"; then
    printf '%s\n' "$name"
  fi
done
