#!/usr/bin/env bash
# Checks that includes run down the layers: the kits include no program header, the frame
# no screen, and the program reaches the host only through the kits. Prints every offending
# file:line with its include and exits 1 when any is found. Usage: check_layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The program's folders.
program="frame platform data screens lakeview fishing setup"

# Offences other branches are removing, as "file|included header": reported as pending, not
# failed. Only the rules marked "pending allowed" below look at this list; empty it as the
# fixes arrive.
PENDING_LAYER_OFFENCES=(
  "frame/main_loop.cpp|screens/intro_windows.h"
  "frame/main_window.cpp|kits/host/host.h"
  "platform/keyboard_device.cpp|kits/host/host.h"
  "platform/mouse_device.cpp|kits/host/host.h"
)

failures=0
pending_seen=()

# The include lines under the folders that name a header under one of the targets.
find_includes() {
  local folders="$1" targets="$2" existing=() folder
  for folder in $folders; do [ -d "$folder" ] && existing+=("$folder"); done
  [ ${#existing[@]} -eq 0 ] && return 0
  local alternatives="${targets// /|}"
  grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' --include='*.cpp' \
    --include='*.inc' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($alternatives)/" \
    "${existing[@]}" | sort -t: -k1,1 -k2,2n || true
}

# check_rule RULE FOLDERS TARGETS PENDING_ALLOWED: reports each include that breaks the rule.
check_rule() {
  local rule="$1" folders="$2" targets="$3" pending_allowed="$4" hit file line text header entry pending
  while IFS= read -r hit; do
    [ -z "$hit" ] && continue
    file="${hit%%:*}"
    line="${hit#*:}"
    text="${line#*:}"
    line="${line%%:*}"
    header="$(sed -E 's/^[^<"]*[<"](\.\.\/)*([^>"]*)[>"].*$/\2/' <<<"$text")"
    pending=0
    if [ "$pending_allowed" = yes ]; then
      for entry in "${PENDING_LAYER_OFFENCES[@]}"; do
        [ "$entry" = "$file|$header" ] && pending=1
      done
    fi
    if [ "$pending" -eq 1 ]; then
      pending_seen+=("$file|$header")
      echo "pending: $file:$line: $text   ($rule)"
    else
      failures=$((failures + 1))
      echo "$file:$line: $text   ($rule)"
    fi
  done < <(find_includes "$folders" "$targets")
}

check_rule "kits/ must not include program headers" "kits" "$program" no
check_rule "frame/ must not include screens/" "frame" "screens" yes
check_rule "program code must not include kits/host/" "$program" "kits/host" yes

# A pending entry that no longer occurs has been fixed: say so, so the list is kept short.
for entry in "${PENDING_LAYER_OFFENCES[@]}"; do
  found=0
  for seen in "${pending_seen[@]+"${pending_seen[@]}"}"; do [ "$seen" = "$entry" ] && found=1; done
  [ "$found" -eq 0 ] && echo "note: pending entry $entry no longer occurs; remove it from PENDING_LAYER_OFFENCES"
done

if [ "$failures" -gt 0 ]; then
  echo "layer rules: $failures offending include(s)"
  exit 1
fi
echo "layer rules: kept"
