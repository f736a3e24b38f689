#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says; prints what differs and
# exits 1 when any file does. Run `clang-format -i $(git ls-files '*.cpp' '*.h')` to fix.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format: the files above differ from .clang-format"
  exit 1
fi
echo "format: kept"
