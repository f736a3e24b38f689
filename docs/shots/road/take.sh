#!/usr/bin/env bash
# Takes the whole road's pictures again: the end-to-end script tests/frame/catch_road.txt run
# headless on a copy of the run directory, every stage's screen copied as it is.
#   take.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${1:-$root/build}"
out="${2:-$here}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$build/game" "$tmp/game"
rm -f "$tmp/game/EQUIPMT/LAKE_BOX.TAC"
(cd "$tmp/game" && TARNW_HOST=headless TARNW_EPOCH=800000000 TARNW_SCRIPT="$root/tests/frame/catch_road.txt" \
  TARNW_SHOTS="$tmp/shots" TARNW_LOG="$tmp/run.log" ./TARNW)
grep -q "^catch kept " "$tmp/run.log" || { echo "take.sh: the road kept no fish" >&2; exit 1; }
cp "$tmp/shots/"*.png "$out/"
