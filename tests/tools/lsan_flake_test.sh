#!/usr/bin/env bash
# Only a test whose log shows LeakSanitizer's tracer crash is taken for the flake; a test that
# failed any other way, or showed half the signature, is not.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Testing/Temporary"
section() {  # name, output lines
  local name=$1
  shift
  printf '1/9 Testing: %s\n1/9 Test: %s\nCommand: "x"\nOutput:\n----\n' "$name" "$name"
  printf '%s\n' "$@"
  printf '<end of output>\nTest Failed.\n"%s" end time: Dec 17 09:00 UTC\n----\n\n' "$name"
}
{
  section "Suite.Flaky" "[  PASSED  ] 1 test." "Tracer caught signal 11: addr=0x0 pc=0x1" \
    "==1==LeakSanitizer has encountered a fatal error."
  section "Suite.Real" "Expected: 1, actual: 2" "[  FAILED  ] Suite.Real"
  section "Suite.Half" "Tracer caught signal 11: addr=0x0 pc=0x1"
  section "Table/Param.Case/0" "Tracer caught signal 11" \
    "LeakSanitizer has encountered a fatal error"
} >"$scratch/Testing/Temporary/LastTest.log"
got=$(bash "$top/tools/lsan_flake.sh" "$scratch" Suite.Flaky Suite.Real Suite.Half \
  Table/Param.Case/0 Suite.Missing | paste -sd' ')
want="Suite.Flaky Table/Param.Case/0"
[[ "$got" == "$want" ]] || { echo "flaky: '$got', expected '$want'" >&2; exit 1; }
