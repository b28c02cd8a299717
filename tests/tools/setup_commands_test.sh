#!/usr/bin/env bash
# The set-up commands on a machine they only think they see: stand-ins for cmake, dpkg-query,
# id and sudo on a PATH of their own record what the scripts ask of them.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A PATH with only what the scripts need, so a real sudo or cmake is never found by accident.
bin=$work/bin
mkdir -p "$bin"
for tool in bash env grep cat dirname mkdir chmod nproc rm ls touch; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
stub() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1"; chmod +x "$bin/$1"; }
stub cmake 'echo "cmake $*" >>"$LOG"'
stub id 'echo "$UID_SEEN"'

# --- install-deps: as root, through sudo, or a printed command when neither is at hand ---
stub dpkg-query 'exit 1'  # every package missing
stub apt-get 'echo "apt-get $*" >>"$LOG"'

LOG=$work/as-root UID_SEEN=0 PATH=$bin bash "$top/tools/install-deps.sh" >/dev/null 2>&1 ||
  fail "install-deps as root failed"
grep -q '^apt-get install .*qt6-base-dev' "$work/as-root" || fail "root did not install"

stub sudo 'echo "sudo $*" >>"$LOG"'
LOG=$work/with-sudo UID_SEEN=1000 PATH=$bin bash "$top/tools/install-deps.sh" >/dev/null 2>&1 ||
  fail "install-deps with sudo failed"
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .*qt6-base-dev' "$work/with-sudo" ||
  fail "a plain user did not install through sudo"
grep -q '^apt-get' "$work/with-sudo" 2>/dev/null && fail "a plain user ran apt-get itself"

rm "$bin/sudo"
out=$(LOG=$work/no-sudo UID_SEEN=1000 PATH=$bin bash "$top/tools/install-deps.sh" 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "without sudo a plain user's install did not stop"
[[ ! -e $work/no-sudo ]] || fail "without sudo something was run: $(cat "$work/no-sudo")"
grep -q 'apt-get install -y --no-install-recommends .*qt6-base-dev' <<<"$out" ||
  fail "without sudo the command to run as root was not printed: $out"

# --- run: builds only the program it starts ---
stub dpkg-query 'echo "install ok installed"'
for program in tessel carto tilekit; do
  build=$work/build-$program
  mkdir -p "$build/$program"
  stub_program=$build/$program/$program
  printf '#!%s\necho "started $*"\n' "$(command -v bash)" >"$stub_program"
  chmod +x "$stub_program"
  out=$(LOG=$work/run-$program UID_SEEN=1000 BUILD_DIR=$build QT_QPA_PLATFORM=offscreen PATH=$bin \
    bash "$top/tools/run.sh" "$program" town.map 2>&1) || fail "run.sh $program failed: $out"
  [[ $out == *"started town.map"* ]] || fail "run.sh $program did not start it: $out"
  grep -q "^cmake --build $build --target $program -- " "$work/run-$program" ||
    fail "run.sh $program did not build only $program: $(cat "$work/run-$program")"
done

# --- package: both package lists, Release without the tests into its own folder, lintian ---
stub dpkg-query 'echo "dpkg-query $*" >>"$LOG"; echo "install ok installed"'
stub dpkg-buildflags 'echo "-O2"'
stub cpack 'echo "cpack $*" >>"$LOG"
for arg; do [[ $arg == CPACK_OUTPUT_FILE_PREFIX=* ]] && touch "${arg#*=}/tessel_1.0.0_amd64.deb"; done; true'
stub lintian 'echo "lintian $*" >>"$LOG"; exit "${LINTIAN_STATUS:-0}"'
mkdir -p "$work/build-pkg" "$work/dist"
touch "$work/dist/tessel_0.9.0_amd64.deb"
LOG=$work/package UID_SEEN=1000 BUILD_DIR=$work/build-pkg DIST_DIR=$work/dist PATH=$bin \
  bash "$top/tools/package.sh" >/dev/null 2>&1 || fail "package.sh failed: $(cat "$work/package")"
grep -q '^dpkg-query .* lintian$' "$work/package" || fail "package.sh did not ask for lintian"
grep -q "^cmake -S $top -B $work/build-pkg .*-DCMAKE_BUILD_TYPE=Release .*-DTESSEL_TESTS=OFF" \
  "$work/package" || fail "package.sh did not configure Release without tests: $(cat "$work/package")"
grep -q "^cmake --build $work/build-pkg -- " "$work/package" || fail "package.sh did not build"
grep -q "^cpack -G DEB -D CPACK_OUTPUT_FILE_PREFIX=$work/dist" "$work/package" ||
  fail "package.sh did not make the package into dist/"
grep -qx "lintian --fail-on error $work/dist/tessel_1.0.0_amd64.deb" "$work/package" ||
  fail "package.sh did not have lintian check the new package alone: $(cat "$work/package")"
LOG=$work/package-refused UID_SEEN=1000 BUILD_DIR=$work/build-pkg DIST_DIR=$work/dist PATH=$bin \
  LINTIAN_STATUS=1 bash "$top/tools/package.sh" >/dev/null 2>&1 && fail "package.sh passed a package lintian refused"

# --- the build itself never asks for root ---
grep -n 'sudo\|apt-get' "$top/tools/build.sh" && fail "build.sh asks for root"

((failures == 0)) && echo "all set-up checks passed"
exit $((failures != 0))
