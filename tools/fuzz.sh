#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 600), one after another, then prints what each did.
#   tools/fuzz.sh [SECONDS] [TARGET...]     targets: the names in fuzz/corpus (default: all)
# A run starts from the committed seeds in fuzz/corpus/TARGET and keeps what it learns in
# build-fuzz/corpus/TARGET; inputs that crash, hang (over 1 s), leak or ask for more than
# 1 GiB land in build-fuzz/findings/TARGET, and the run goes on (libFuzzer's fork mode) so one
# finding does not hide the next. FUZZ_JOBS=2 runs two targets at a time.
# The 1-second limit is wall time in a sanitizer build, so a busy machine or a large but
# allowed input can trip it: each timeout is timed again, by CPU, in a plain build
# (build-fuzz-plain), which is what a hang means for the people who run the programs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
build=${FUZZ_DIR:-$top/build-fuzz}
"$top/tools/install-deps.sh"
"$top/tools/install-deps.sh" "$top/tools/fuzz-packages.txt"
CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSEL_FUZZ=ON -DTESSEL_LAYERS="mapcore;tilekit" >/dev/null
cmake --build "$build" -- -j"$(nproc)"
plain=$build-plain
cmake -S "$top" -B "$plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSEL_LAYERS="mapcore;tilekit" >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in "$top"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

run_one() {
  local target=$1 corpus=$build/corpus/$1 findings=$build/findings/$1/
  mkdir -p "$corpus" "$findings"
  # The committed seeds are copied in: libFuzzer writes what it learns into the corpus it is given.
  cp -n "$top/fuzz/corpus/$target"/* "$corpus/"
  local dict=()
  [[ -f "$top/fuzz/dict/$target.dict" ]] && dict=(-dict="$top/fuzz/dict/$target.dict")
  "$build/fuzz/fuzz_$target" "$corpus" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$findings" >"$build/$target.log" 2>&1 || true
  local last execs found
  last=$(grep -E '^#[0-9]+: cov:' "$build/$target.log" | tail -1 || true)
  execs=$(grep -oE '^#[0-9]+' <<<"$last" | tr -d '#' || echo "?")
  found=$(find "$findings" -type f | wc -l)
  printf '%-18s %6ss  executions %-10s %s  findings %s\n' "$target" "$seconds" "${execs:-?}" \
    "$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' <<<"$last" || echo "cov: ?")" "$found"
}
# CPU seconds of each timeout input in the plain build.
time_timeouts() {
  local target=$1 input
  cmake --build "$plain" --target "fuzz_$target" >/dev/null
  for input in "$build/findings/$target"/timeout-*; do
    [[ -f "$input" ]] || continue
    /usr/bin/time -o "$build/time.txt" -f '%U %S' "$plain/fuzz/fuzz_$target" "$input" >/dev/null 2>&1
    read -r user system <"$build/time.txt"
    printf '  %s %s: %s s of CPU in a plain build\n' "$target" "$(basename "$input")" \
      "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')"
  done
}

export -f run_one
export build top seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-1}" -I{} bash -c 'run_one "$@"' _ {}
for target in "${targets[@]}"; do time_timeouts "$target"; done
echo "logs: $build/TARGET.log; findings: $build/findings/"
