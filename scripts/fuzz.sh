#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) into build-fuzz/ and
# runs each one. "smoke" runs each for a few seconds (the test command does
# this); "long SECONDS" runs each for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-smoke}"
seconds=5
if [ "$mode" = "long" ]; then seconds="${2:-300}"; fi

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: fuzz targets skipped."
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANDREL_FUZZ=ON -DZANDREL_TESTS=OFF -DZANDREL_BENCH=OFF -DZANDREL_GAME=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null

rm -rf build-fuzz/seeds
build-fuzz/fuzz/make-fuzz-seeds build-fuzz/seeds

for target in build-fuzz/fuzz/fuzz-*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="build-fuzz/seeds/${name#fuzz-}"
  args=("$corpus")
  if [ -d "$seeds" ]; then args+=("$seeds"); fi
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "${args[@]}" >"build-fuzz/$name.log" 2>&1 || {
    tail -n 40 "build-fuzz/$name.log"; echo "fuzz target $name failed"; exit 1; }
  grep -E "stat::number_of_executed_units" "build-fuzz/$name.log" | sed "s/^/  /" || true
done
