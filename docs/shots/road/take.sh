#!/usr/bin/env bash
# Takes the whole road's pictures again: the end-to-end script tests/frame/catch_road.txt run
# headless on a copy of the run directory, every stage's screen copied as it is.
#   take.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=docs/shots/road_shots.sh
source "$here/../road_shots.sh" "$@"
run "$root/tests/frame/catch_road.txt" EQUIPMT/LAKE_BOX.TAC
cp "$tmp/shots/"*.png "$out/"
