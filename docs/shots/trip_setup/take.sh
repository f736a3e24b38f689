#!/usr/bin/env bash
# Takes the trip set-up's pictures again: the end-to-end road (tests/frame/trip_road.txt)
# and the dock on a cloudy and a rainy day, run headless on a copy of the run directory,
# then the dialogs cut out of the screens. Needs netpbm.   take.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=docs/shots/road_shots.sh
source "$here/../road_shots.sh" "$@"
run "$root/tests/frame/trip_road.txt"
run "$here/dock_cloudy.txt"
run "$here/dock_rainy.txt"
cut new_trip.png 10_new_trip_ready.png 50 81 539 317
cut edit_angler.png 04_edit_angler.png 127 157 385 165
cut edit_date.png 07_edit_date_june.png 78 94 484 291
cut edit_time.png 08_edit_time.png 153 179 333 122
cut edit_weather.png 09_edit_weather.png 170 132 299 215
cut tackle_box_question.png 12_tackle_box_question.png 146 169 347 142
cut exit_question.png 24_exit_question.png 146 169 347 142
cp "$tmp/shots/11_dock.png" "$out/dock_sunny.png"
cp "$tmp/shots/dock_cloudy.png" "$tmp/shots/dock_rainy.png" "$out/"
