#!/usr/bin/env bash
# `cmake --install` of a build into a scratch prefix: exactly the files a desktop needs, each
# of them usable, and nothing of the tests, benchmarks or fuzz targets.
# Usage: install_tree_test.sh BUILD_DIR
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

sides=(16 32 48 64 128 256)
expected=(
  bin/carto
  bin/tessel
  bin/tilekit
  share/applications/carto.desktop
  share/applications/tessel.desktop
  share/doc/tessel/changelog.gz
  share/doc/tessel/copyright
  share/man/man1/carto.1.gz
  share/man/man1/tessel.1.gz
  share/man/man1/tilekit.1.gz
  share/mime/packages/tessel.xml
)
for side in "${sides[@]}"; do
  for program in tessel carto; do expected+=("share/icons/hicolor/${side}x${side}/apps/$program.png"); done
done

if ! out=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "FAIL: cmake --install failed: $out"
  exit 1
fi

# --- the tree: every expected file, and no other ---
installed=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
missing=$(comm -13 <(echo "$installed") <(echo "$wanted"))
extra=$(comm -23 <(echo "$installed") <(echo "$wanted"))
[[ -z $missing ]] || fail "not installed: $(echo $missing)"
[[ -z $extra ]] || fail "installed but not wanted: $(echo $extra)"

# --- the programs run from where they were put ---
for program in tessel carto tilekit; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is not executable"
done
if [[ -x $prefix/bin/tilekit ]]; then
  help=$("$prefix/bin/tilekit" --help 2>&1) || fail "the installed tilekit --help failed: $help"
  [[ $help == *picture-map* ]] || fail "the installed tilekit --help lists no commands: $help"
fi

# --- menu entries ---
for program in tessel carto; do
  entry=$prefix/share/applications/$program.desktop
  [[ -f $entry ]] || continue
  grep -qx "Exec=$program %f" "$entry" || fail "$program.desktop does not start $program with the file"
  grep -qx "Icon=$program" "$entry" || fail "$program.desktop names another icon"
  grep -qx 'Categories=Graphics;2DGraphics;' "$entry" || fail "$program.desktop is not under Graphics"
  grep -q '^Name\[ko\]=' "$entry" || fail "$program.desktop has no Korean name"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$entry" 2>&1) || fail "$program.desktop is refused: $out"
    [[ -z $out ]] || fail "$program.desktop draws remarks: $out"
  fi
done

# --- file types: every type a menu entry opens is defined, with its file names ---
mime=$prefix/share/mime/packages/tessel.xml
if [[ -f $mime ]]; then
  if command -v xmllint >/dev/null; then
    out=$(xmllint --noout "$mime" 2>&1) || fail "tessel.xml is not well-formed: $out"
  fi
  for glob in '"\*\.til"' '"\*\.tfx"' '"\*\.mfx"' '"\*\.map" weight="10"'; do
    grep -q "<glob pattern=$glob" "$mime" || fail "tessel.xml has no glob $glob"
  done
  for entry in "$prefix"/share/applications/*.desktop; do
    types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' ')
    for type in $types; do
      grep -q "<mime-type type=\"$type\">" "$mime" || fail "$(basename "$entry") opens $type, which is not defined"
    done
  done
fi

# --- icons: PNGs of the size their folder says (width and height at bytes 16 to 23) ---
for side in "${sides[@]}"; do
  for program in tessel carto; do
    png=$prefix/share/icons/hicolor/${side}x${side}/apps/$program.png
    [[ -f $png ]] || continue
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
    size=$(od -An -j16 -N8 -tu1 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
    [[ $size == "${side}x${side}" ]] || fail "$png is $size"
  done
done

# --- manual pages: compressed, and tilekit's names every command its help lists ---
for program in tessel carto tilekit; do
  page=$prefix/share/man/man1/$program.1.gz
  [[ -f $page ]] || continue
  text=$(gzip -dc "$page") || { fail "$program.1.gz is not gzip"; continue; }
  grep -qi "^\.TH \"\?$program\"\? \"\?1" <<<"$text" || fail "$program.1.gz has no title line for section 1"
done
page=$prefix/share/man/man1/tilekit.1.gz
if [[ -f $page && -x $prefix/bin/tilekit ]]; then
  text=$(gzip -dc "$page")
  for command in info import merge relayout tiles-bmp map-bmp picture-map from-tmx to-tmx; do
    grep -q "$command" <<<"$text" || fail "tilekit.1 does not mention $command"
  done
fi

((failures == 0)) && echo "the installed tree is complete"
exit $((failures != 0))
