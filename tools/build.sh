#!/usr/bin/env bash
# Configures and builds into build/ (BUILD_DIR and CMAKE_BUILD_TYPE may override): the targets
# named as arguments, or everything.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" ${CMAKE_EXTRA_ARGS:-} >/dev/null
cmake --build "$build" "${targets[@]}" -- -j"$(nproc)"
