#!/usr/bin/env bash
# The long soak of the rules: zandrel-sim built with AddressSanitizer and
# UndefinedBehaviorSanitizer (into build-asan/) plays 1,000 Relaxed and
# 1,000 Arcade games headless and prints their figures. Any sanitizer finding
# stops it with a non-zero status. Not part of every test run: CTest runs it
# under the label "long" (ctest --test-dir build -L long), or run it by hand.
# Usage: scripts/soak.sh [games] [levels]
set -euo pipefail
cd "$(dirname "$0")/.."
GAMES=${1:-1000}
LEVELS=${2:-10}

SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_TESTS=OFF \
  -DZANDREL_BENCH=OFF "-DCMAKE_CXX_FLAGS=$SAN" "-DCMAKE_C_FLAGS=$SAN" >/dev/null
cmake --build build-asan --target zandrel-sim -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
echo "Relaxed, $GAMES games up to level $LEVELS:"
build-asan/tools/zandrel-sim --games "$GAMES" --levels "$LEVELS" --seed 1
echo "Arcade, $GAMES games up to level $LEVELS:"
build-asan/tools/zandrel-sim --arcade --games "$GAMES" --levels "$LEVELS" --seed 1
