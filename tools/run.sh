#!/usr/bin/env bash
# Installs what is missing, builds, and starts the tile editor ("carto" starts the map editor).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-tessel}
case "$program" in
  tessel|carto|tilekit) ;;
  *) echo "usage: tools/run.sh [tessel|carto|tilekit] [ARGS...]" >&2; exit 2 ;;
esac
shift || true
"$top/tools/install-deps.sh"
# Only the program itself: the tests, benchmarks and fuzz replays are the test command's.
"$top/tools/build.sh" "$program"
binary="${BUILD_DIR:-$top/build}/$program/$program"
if [[ ! -x "$binary" ]]; then
  echo "$program is not part of this build yet; what exists is listed in README.md" >&2
  exit 1
fi
if [[ "$program" != tilekit && -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
  echo "$program needs a desktop: no X11 or Wayland display is set (DISPLAY, WAYLAND_DISPLAY)" >&2
  exit 1
fi
exec "$binary" "$@"
