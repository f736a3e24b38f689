#!/usr/bin/env bash
# Builds the programs, the tests and the run directory in build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNW_WERROR=$werror >/dev/null
ninja -C build
