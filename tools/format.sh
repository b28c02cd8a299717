#!/usr/bin/env bash
# Formats the C++ sources with .clang-format. With --check nothing is changed: the files that
# would change are listed and the exit status is 1. Files named after the option are taken
# instead of every tracked source.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
style="--style=file:$top/.clang-format"
check=false
if [[ "${1:-}" == "--check" ]]; then
  check=true
  shift
fi
if (($# > 0)); then
  files=("$@")
else
  cd "$top"
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
if ! $check; then
  clang-format "$style" -i "${files[@]}"
  exit 0
fi
status=0
for f in "${files[@]}"; do
  clang-format "$style" "$f" | cmp -s - "$f" || { echo "not formatted: $f"; status=1; }
done
exit $status
