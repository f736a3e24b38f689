#!/usr/bin/env bash
# Checks that includes run down the layers: the kits include no program header, the frame
# no screen, the program reaches the host only through the kits, and only the SDL backend
# includes SDL. Prints every offending
# file:line with its include and exits 1 when any is found. Usage: check_layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The program's folders.
program="frame platform data screens lakeview fishing setup"

failures=0

# The include lines under the folders (but not under EXCEPT) whose header matches the
# extended regular expression HEADER.
find_includes() {
  local folders="$1" header="$2" except="${3:-}" existing=() folder
  for folder in $folders; do [ -d "$folder" ] && existing+=("$folder"); done
  [ ${#existing[@]} -eq 0 ] && return 0
  grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' --include='*.cpp' \
    --include='*.inc' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($header)" \
    "${existing[@]}" | { if [ -n "$except" ]; then grep -v "^$except/" || true; else cat; fi; } |
    sort -t: -k1,1 -k2,2n || true
}

# The header pattern of anything under the given folders.
under() { local alternatives="${1// /|}"; echo "($alternatives)/"; }

# check_rule RULE FOLDERS HEADER [EXCEPT]: reports each include that breaks the rule.
check_rule() {
  local rule="$1" folders="$2" header="$3" except="${4:-}" hit file line text
  while IFS= read -r hit; do
    [ -z "$hit" ] && continue
    file="${hit%%:*}"
    line="${hit#*:}"
    text="${line#*:}"
    line="${line%%:*}"
    failures=$((failures + 1))
    echo "$file:$line: $text   ($rule)"
  done < <(find_includes "$folders" "$header" "$except")
}

check_rule "kits/ must not include program headers" "kits" "$(under "$program")"
check_rule "frame/ must not include screens/" "frame" "$(under screens)"
check_rule "program code must not include kits/host/" "$program" "$(under kits/host)"
check_rule "only kits/host/sdl includes SDL" "$program kits datagen" "SDL" "kits/host/sdl"

if [ "$failures" -gt 0 ]; then
  echo "layer rules: $failures offending include(s)"
  exit 1
fi
echo "layer rules: kept"
