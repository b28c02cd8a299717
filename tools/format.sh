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
# One run over every file: a process per file takes a minute on a small machine.
if out=$(clang-format "$style" --dry-run --Werror "${files[@]}" 2>&1); then
  exit 0
fi
listed=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: .*code should be clang-formatted.*/not formatted: \1/p' \
  <<<"$out" | sort -u)
echo "${listed:-$out}"
exit 1
