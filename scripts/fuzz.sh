#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) into build-fuzz/ and
# runs each one, starting from the seeds and from the corpus kept in
# fuzz/corpus. "smoke" runs each for a few seconds (the test command does
# this); "long SECONDS" runs each for longer, then minimises what it found
# into fuzz/corpus (files of at most 4 KB, so the kept corpus stays small)
# and writes each target's executions and findings to a summary.txt in its
# working directory, build-fuzz/run-PID.
# A long run also adds a line per target to fuzz/corpus/ledger.txt (date,
# target, CPU seconds, executions, findings), so the time each reader has been
# fuzzed adds up across runs; "ledger" prints those totals.
# Usage: scripts/fuzz.sh [smoke | long SECONDS [TARGET...] | ledger]
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-smoke}"
seconds=5
ledger=fuzz/corpus/ledger.txt
if [ "$mode" = "ledger" ]; then
  awk '!/^#/ { cpu[$2] += $3; runs[$2] += $4; found[$2] += $5 }
       END { for (t in cpu) printf "%-16s %6.1f CPU-min %12d executions %d findings\n",
             t, cpu[t] / 60, runs[t], found[t] }' "$ledger" | sort
  exit 0
fi
only=()
if [ "$mode" = "long" ]; then
  seconds="${2:-300}"
  only=("${@:3}")
fi

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: fuzz targets skipped."
  exit 0
fi

# Two runs may share build-fuzz (one per core, each with its own targets):
# the build is done under a lock, and each run keeps its working files in a
# directory of its own.
mkdir -p build-fuzz
(
  flock 9
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZANDREL_FUZZ=ON -DZANDREL_TESTS=OFF -DZANDREL_BENCH=OFF -DZANDREL_GAME=OFF >/dev/null
  cmake --build build-fuzz -j"$(nproc)" >/dev/null
) 9>build-fuzz/build.lock
run="build-fuzz/run-$$"
rm -rf "$run" && mkdir -p "$run"
trap 'rm -rf "$run/seeds"' EXIT

# The CPU seconds (user and system) of the children this script has waited
# for. The builtin must run in this shell, not in a subshell of its own.
CpuSeconds() {
  times >"$run/times.txt"
  awk 'NR == 2 { split($1, u, "m"); split($2, s, "m");
    printf "%.1f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$run/times.txt"
}

build-fuzz/fuzz/make-fuzz-seeds "$run/seeds"

for target in build-fuzz/fuzz/fuzz-*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qx "${name#fuzz-}"; then
    continue
  fi
  corpus="build-fuzz/corpus/$name"
  kept="fuzz/corpus/${name#fuzz-}"
  mkdir -p "$corpus"
  seeds="$run/seeds/${name#fuzz-}"
  args=("$corpus")
  if [ -d "$kept" ]; then args+=("$kept"); fi
  if [ -d "$seeds" ]; then args+=("$seeds"); fi
  echo "fuzzing $name for ${seconds}s"
  CpuSeconds >"$run/cpu-before.txt" # not $(...): times must run in this shell
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/$name-" \
    "${args[@]}" >"build-fuzz/$name.log" 2>&1 || {
    tail -n 40 "build-fuzz/$name.log"; echo "fuzz target $name failed"; exit 1; }
  CpuSeconds >"$run/cpu-after.txt"
  cpu="$(paste "$run/cpu-after.txt" "$run/cpu-before.txt" | awk '{ printf "%.1f", $1 - $2 }')"
  grep -E "stat::number_of_executed_units" "build-fuzz/$name.log" | sed "s/^/  /" || true
  if [ "$mode" = "long" ]; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$name.log")"
    # A crash, a leak, a timeout or running out of memory is a finding; a
    # slow unit is only noted (a run stopped for a while, say by SIGSTOP,
    # makes one of whatever it was running).
    findings="$(find build-fuzz -maxdepth 1 \( -name "$name-crash-*" -o -name "$name-leak-*" \
      -o -name "$name-timeout-*" -o -name "$name-oom-*" \) | wc -l)"
    echo "$name: $runs executions in ${seconds}s (${cpu} CPU-s), $findings findings" \
      >>"$run/summary.txt"
    echo "$(date -u +%F) ${name#fuzz-} $cpu $runs $findings" >>"$ledger"
    # The kept corpus: what covers the most, minimised, small files only.
    rm -rf "$kept.new" && mkdir -p "$kept.new"
    "$target" -merge=1 -max_len=4096 "$kept.new" "${args[@]}" >"build-fuzz/$name.merge.log" 2>&1
    find "$kept.new" -type f -size +4k -delete
    rm -rf "$kept" && mv "$kept.new" "$kept"
  fi
done
