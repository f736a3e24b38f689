# shellcheck shell=bash disable=SC2154
# Sourced by the take.sh scripts that photograph TARNW headless, with the script's folder in
# $here and its arguments [BUILD_DIR] [OUT_DIR]: sets root, build and out, copies the run
# directory into tmp (removed on exit), and gives run and cut.
root="$(cd "$here/../../.." && pwd)"
build="${1:-$root/build}"
out="${2:-$here}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$build/game" "$tmp/game"
# run SCRIPT [FILE...]: TARNW driven by SCRIPT, its shots in $tmp/shots; the test angler and
# the run directory's FILEs are taken away first, so every run starts the same.
run() {
  local script="$1" file
  shift
  rm -f "$tmp/game/ANGLERS/TEST_ANG.ANG"
  for file in "$@"; do rm -f "$tmp/game/$file"; done
  (cd "$tmp/game" && TARNW_HOST=headless TARNW_EPOCH=800000000 TARNW_SCRIPT="$script" TARNW_SHOTS="$tmp/shots" ./TARNW)
}
# cut NAME SHOT LEFT TOP WIDTH HEIGHT: a dialog out of a screen, as a palette picture.
cut() {
  pngtopnm "$tmp/shots/$2" | pamcut -left "$3" -top "$4" -width "$5" -height "$6" | pnmquant 256 2> /dev/null |
    pnmtopng > "$out/$1"
}
