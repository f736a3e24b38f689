#!/usr/bin/env bash
# Takes the setup's pictures again: its screens walked headless on a copy of the run
# directory, Detect without audio output, and Accept when the backup cannot be written.
#   take.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$(cd "${2:-$here}" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$build/game" "$tmp/game"
run() { (cd "$tmp/game" && env TARNW_HOST=headless TARNW_SCRIPT="$1" TARNW_SHOTS="$out" "${@:2}" ./setup); }
run "$here/walk.txt"
run "$here/detect_failed.txt" TARNW_NOAUDIO=1
mkdir -p "$tmp/game/tarnw.CF_/INSIDE"
run "$here/write_failed.txt"
