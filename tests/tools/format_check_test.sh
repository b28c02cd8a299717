#!/usr/bin/env bash
# The format check must refuse a misformatted source and pass the same source once formatted.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'int  Twice( int x ){return 2*x;}\n' >"$scratch/bad.cpp"
if out=$("$top/tools/format.sh" --check "$scratch/bad.cpp"); then
  echo "a misformatted file passed the check" >&2
  exit 1
fi
grep -q "not formatted: $scratch/bad.cpp" <<<"$out" || { echo "the file was not named: $out" >&2; exit 1; }
"$top/tools/format.sh" "$scratch/bad.cpp"
"$top/tools/format.sh" --check "$scratch/bad.cpp"
