#!/usr/bin/env bash
# Photographs the setup in its SDL window on a virtual X display, driven by real clicks and
# key strokes: Devices Selection, Change Sound Device, Configure Sound Device after Detect,
# then OK and Accept on a copy of the run directory. Needs xvfb, xdotool, x11-apps and netpbm.
#   window.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../../build}" && pwd)"
out="$(cd "${2:-$here}" && pwd)"
tmp=$(mktemp -d)
cp -r "$build/game" "$tmp/game"
display=:78
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy TARNW_SCALE=1
(cd "$tmp/game" && ./setup) &
setup=$!
shot() { xwd -root -display "$display" | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1"; }
# The 640 x 480 window sits in the middle of the 1024 x 768 screen.
click() { xdotool mousemove $(($1 + 192)) $(($2 + 144)) click 1; sleep 1; }
sleep 2; shot sdl_devices.png
click 381 311
xdotool key Down; sleep 0.3; xdotool key Down; sleep 0.5
click 459 95
click 459 287; shot sdl_configure_detected.png
click 459 186
xdotool key alt+a; sleep 1.5
wait "$setup"
grep SOUND "$tmp/game/tarnw.CFG"
