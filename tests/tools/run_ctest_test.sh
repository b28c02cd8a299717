#!/usr/bin/env bash
# The test command's rerun: a test whose log shows LeakSanitizer's tracer crash is run once more
# and the run says so; a test that failed any other way, or showed half the signature, or
# crashed the same way again, fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tracer='echo "Tracer caught signal 11: addr=0x0 pc=0x1"'
fatal='echo "==1==LeakSanitizer has encountered a fatal error."'
# Fails with the signature the first time only.
flaky="if [ -e once ]; then exit 0; fi; touch once; $tracer; $fatal; exit 1"

# name, expected status (0 or 1), expected rerun (yes/no), then the tests as name=command
check() {
  local name=$1 want=$2 rerun=$3
  shift 3
  local dir="$scratch/$name"
  mkdir -p "$dir"
  for test in "$@"; do
    printf '%s\n' "${test#*=}" >"$dir/${test%%=*}.sh"
    printf 'add_test(%s "bash" "%s")\n' "${test%%=*}" "$dir/${test%%=*}.sh" >>"$dir/CTestTestfile.cmake"
  done
  local out status=0
  out=$(bash "$top/tools/run_ctest.sh" "$dir" 2>&1) || status=$?
  if ((want == 0 ? status != 0 : status == 0)); then
    echo "$name: exit status $status" >&2
    echo "$out" >&2
    exit 1
  fi
  local got=no
  if grep -q "running them once more" <<<"$out"; then got=yes; fi
  [[ $got == "$rerun" ]] || { echo "$name: rerun $got, expected $rerun" >&2; echo "$out" >&2; exit 1; }
}

check tracer_crash_once 0 yes "good=true" "flaky=$flaky"
check tracer_crash_twice 1 yes "flaky=$tracer; $fatal; exit 1"
check real_failure 1 no "broken=echo Expected 1 got 2; exit 1"
check real_failure_beside_the_crash 1 no "flaky=$flaky" "broken=exit 1"
check half_the_signature 1 no "half=$tracer; exit 1"
