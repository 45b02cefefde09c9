#!/usr/bin/env bash
# Installs what the game needs to build and test on Debian or Ubuntu (only the
# packages that are missing), then configures and builds into build/.
# Usage: scripts/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libopenal-dev libfreetype-dev libvorbis-dev zlib1g-dev libjpeg-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format cppcheck
  xvfb xauth fonts-dejavu-core
  libcairo2-dev fonts-comfortaa fonts-leckerli-one fonts-yanone-kaffeesatz
)
# Fuzzing and looking at the game by hand: installed when the distribution has
# them under these names, never a reason to stop.
OPTIONAL=(clang libclang-rt-dev xdotool imagemagick sox)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
optional=()
for p in "${OPTIONAL[@]}"; do installed "$p" || optional+=("$p"); done
if [ $((${#missing[@]} + ${#optional[@]})) -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  for p in "${optional[@]}"; do
    $SUDO apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1 ||
      echo "Optional package $p is not available here; going on without it."
  done
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
