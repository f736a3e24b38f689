#!/usr/bin/env bash
# Takes the bait shop's pictures again: the end-to-end road (tests/frame/trip_road.txt) and
# the shop on a cloudy and a rainy day, run headless on a copy of the run directory, then the
# dialogs cut out of the screens. Needs netpbm.   take.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=docs/shots/road_shots.sh
source "$here/../road_shots.sh" "$@"
run "$root/tests/frame/trip_road.txt" EQUIPMT/LAKE_BOX.TAC
run "$here/shop_cloudy.txt" EQUIPMT/LAKE_BOX.TAC
run "$here/shop_rainy.txt" EQUIPMT/LAKE_BOX.TAC
cp "$tmp/shots/15_bait_shop.png" "$out/shop_sunny.png"
cp "$tmp/shots/shop_cloudy.png" "$tmp/shots/shop_rainy.png" "$out/"
cp "$tmp/shots/16_tackle_box_file.png" "$out/tackle_box_first_visit.png"
cut tackle_box.png 17_tackle_box.png 46 107 548 345
cut tackle_box_file.png 18_tackle_box_save.png 175 169 290 225
cp "$tmp/shots/20_repellent_again.png" "$out/repellent_again.png"
cut equipment.png 21_equipment.png 77 172 486 217
cut equipment_refused.png 22_equipment_refused.png 77 166 486 223
cp "$tmp/shots/23_dock_from_shop.png" "$out/dock_from_shop.png"
