#!/usr/bin/env bash
# Installs what the game needs to build and test on Debian or Ubuntu (only the
# packages that are missing), then configures and builds into build/.
# Usage: scripts/setup.sh [--game] [extra cmake arguments]
#   --game: only what the game itself needs, and only the game built.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the game needs to build (./play.sh installs only these).
GAME_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libopenal-dev libfreetype-dev libvorbis-dev zlib1g-dev libjpeg-dev
  libcairo2-dev libfontconfig-dev fontconfig
  fonts-comfortaa fonts-leckerli-one fonts-yanone-kaffeesatz
)
# What the tests and checks need besides. SDL's message boxes on X11 draw
# with the X server's core fonts: without xfonts-base a virtual display has
# none, no box can be shown, and the tests of the real game's boxes fail.
TEST_PACKAGES=(
  git googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format cppcheck python3
  xvfb xauth xdotool x11-utils xfonts-base fonts-dejavu-core imagemagick
  desktop-file-utils appstream groff-base dpkg-dev
)
# Fuzzing and looking at the game by hand: installed when the distribution has
# them under these names, never a reason to stop.
OPTIONAL=(clang libclang-rt-dev sox)

game_only=0
if [ "${1:-}" = "--game" ]; then
  game_only=1
  shift
fi
PACKAGES=("${GAME_PACKAGES[@]}")
if [ "$game_only" = 0 ]; then PACKAGES+=("${TEST_PACKAGES[@]}"); else OPTIONAL=(); fi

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

if [ "$game_only" = 1 ]; then
  # The game and its data only: no tests, benchmarks or tools it does not use.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_TESTS=OFF -DZANDREL_BENCH=OFF \
    "$@" >/dev/null
  cmake --build build -j"$(nproc)" --target zandrel zandrel_data
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_TESTS=ON -DZANDREL_BENCH=ON \
    "$@" >/dev/null
  cmake --build build -j"$(nproc)"
fi
