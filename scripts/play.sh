#!/usr/bin/env bash
# Sets everything up and starts the game in a window. Extra arguments go to TARNW
# (for example /NOAUDIO).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/game/TARNW "$@"
