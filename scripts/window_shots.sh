#!/usr/bin/env bash
# Photographs TARNW in its SDL window on a virtual X display: the logo, the start menu and
# the help window, driven by real key strokes. Needs xvfb, xdotool, x11-apps and netpbm
# (apt-get install xvfb xdotool x11-apps netpbm). Usage: scripts/window_shots.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/window_shots}"
game="$root/build/game/TARNW"
[ -x "$game" ] || { echo "build the game first (bash scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"
display=:77
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy TARNW_SCALE=1
"$game" &
tarnw=$!
shot() { xwd -root -display "$display" | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1"; echo "$out/$1"; }
sleep 2.5; shot logo.png
xdotool key Escape; sleep 3; shot start_menu.png
xdotool key F1; sleep 1; shot help.png
xdotool key Return; sleep 0.5
kill -KILL "$tarnw" 2>/dev/null || true
wait "$tarnw" 2>/dev/null || true
