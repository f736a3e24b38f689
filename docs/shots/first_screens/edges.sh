#!/usr/bin/env bash
# Cuts the top-right and bottom-right corners (80 x 40 each) of a 640 x 480 screenshot and
# stacks them four times enlarged, so the screen's first and last rows and its last columns
# can be seen pixel by pixel. Needs netpbm.   edges.sh SHOT.png OUT.png
set -euo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pngtopnm "$1" > "$tmp/shot.pnm"
pamcut -left 560 -top 0 -width 80 -height 40 "$tmp/shot.pnm" | pamenlarge 4 > "$tmp/top.pnm"
pamcut -left 560 -top 440 -width 80 -height 40 "$tmp/shot.pnm" | pamenlarge 4 > "$tmp/bottom.pnm"
ppmmake rgb:ff/00/ff 320 4 > "$tmp/gap.pnm"
pamcat -tb "$tmp/top.pnm" "$tmp/gap.pnm" "$tmp/bottom.pnm" | pnmtopng > "$2"
