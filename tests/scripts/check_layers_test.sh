#!/usr/bin/env bash
# The layer check on small trees: a clean tree passes; each broken rule fails with the
# offending file:line.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# put FILE TEXT: writes one line into the tree.
put() { mkdir -p "$work/$(dirname "$1")"; printf '%s\n' "$2" > "$work/$1"; }
# expect NAME CODE PATTERN: the last run's exit code and a line of its output.
expect() {
  if [ "$code" -ne "$2" ] || ! grep -qE "$3" <<<"$out"; then
    echo "FAIL $1: exit $code, wanted $2 and a line matching '$3'; output:"
    echo "$out"
    failed=1
  fi
}
run() { set +e; out="$(bash "$script" "$work" 2>&1)"; code=$?; set -e; }

# Allowed includes: kits on kits and the host, the program on the kits, screens on the frame.
put kits/toolkit/a.cpp '#include "kits/host/host.h"'
put kits/dos/b.h '#include "kits/host/host_text.h"'
put platform/c.cpp '#include "kits/toolkit/toolkit_display.h"'
put screens/d.cpp '#include "frame/main_window.h"'
put frame/e.cpp '#include "platform/display_device.h"'
put kits/host/sdl/f.cpp '#include <SDL.h>'
run
expect "clean tree" 0 '^layer rules: kept$'

# Each rule once, with a line number past the first line and the two include spellings.
cases=(
  "kits/toolkit/x.cpp|#include \"platform/display_device.h\"|kits/toolkit/x.cpp:2: "
  "kits/sound/x.h|#  include <data/record_file.h>|kits/sound/x.h:2: "
  "kits/gfx/x.cpp|#include \"../lakeview/scene.h\"|kits/gfx/x.cpp:2: "
  "frame/x.cpp|#include \"screens/logo_window.h\"|frame/x.cpp:2: "
  "data/x.cpp|#include \"kits/host/host.h\"|data/x.cpp:2: "
  "setup/x.cpp|#include \"kits/host/headless/headless_backend.h\"|setup/x.cpp:2: "
  "screens/x.cpp|#include <SDL.h>|screens/x.cpp:2: "
  "kits/host/x.cpp|#include <SDL2/SDL.h>|kits/host/x.cpp:2: "
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file text pattern <<<"$entry"
  mkdir -p "$work/$(dirname "$file")"
  printf '// one line before\n%s\n' "$text" > "$work/$file"
  run
  expect "$file" 1 "^$pattern"
  rm "$work/$file"
done

exit "$failed"
