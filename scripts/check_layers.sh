#!/usr/bin/env bash
# Checks that includes run down the layers: the kits include no program header, the frame
# no screen, and the program reaches the host only through the kits. Prints every offending
# file:line with its include and exits 1 when any is found. Usage: check_layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The program's folders.
program="frame platform data screens lakeview fishing setup"

failures=0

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

# check_rule RULE FOLDERS TARGETS: reports each include that breaks the rule.
check_rule() {
  local rule="$1" folders="$2" targets="$3" hit file line text
  while IFS= read -r hit; do
    [ -z "$hit" ] && continue
    file="${hit%%:*}"
    line="${hit#*:}"
    text="${line#*:}"
    line="${line%%:*}"
    failures=$((failures + 1))
    echo "$file:$line: $text   ($rule)"
  done < <(find_includes "$folders" "$targets")
}

check_rule "kits/ must not include program headers" "kits" "$program"
check_rule "frame/ must not include screens/" "frame" "screens"
check_rule "program code must not include kits/host/" "$program" "kits/host"

if [ "$failures" -gt 0 ]; then
  echo "layer rules: $failures offending include(s)"
  exit 1
fi
echo "layer rules: kept"
