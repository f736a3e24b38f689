#!/usr/bin/env bash
# Installs what building and testing need on Debian 12 (apt-get; sudo when not root).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-format
          libsdl2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev espeak-ng)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
