#!/usr/bin/env bash
# The game's start against a bare SDL2+GL window, in the same run: the CPU
# time of the whole process (every thread) from its start to its first frame
# on screen, and its peak memory by then. Prints min / median / max of each
# and the game's medians over the bare window's.
#   bench/start-bench.sh [BUILD_DIR] [RUNS]      (needs a display: Xvfb will do)
set -euo pipefail
build="$(realpath "${1:-build}")"
runs="${2:-5}"
game="$build/src/zandrel"
bare="$build/bench/bare_window"
[ -x "$game" ] && [ -x "$bare" ] || { echo "build $game and $bare first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A player's folders of their own, with the window's place set; the software
# renderer question (if any) is answered once, so that no start waits on it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME/zandrel" "$XDG_DATA_HOME"
printf 'window=0,0,1024,768\n' >"$XDG_CONFIG_HOME/zandrel/window.cfg"

# Runs the game until its first frame is logged; prints "CPU-ms memory-MB".
first_frame() {
  local log="$work/frames.log" pid box
  rm -f "$log"
  "$game" --windowed --frame-log "$log" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 400); do
    grep -q '^# peak-memory-kb' "$log" 2>/dev/null && break
    box="$(xwininfo -root -tree | awk '/"OpenGL Acceleration Not Found"/ {print $1; exit}')"
    [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk '!/^#/ && !cpu { cpu = $4 } /^# peak-memory-kb/ { kb = $3 } END { printf "%s %.1f\n", cpu, kb / 1024 }' "$log"
}

first_frame >/dev/null # answers the question, warms the disk cache
: >"$work/game.txt"
: >"$work/bare.txt"
for _ in $(seq 1 "$runs"); do
  first_frame >>"$work/game.txt"
  "$bare" 1 | awk '{ printf "%s %.1f\n", $2, $4 / 1024 }' >>"$work/bare.txt"
done

# min / median / max of column $2 of file $1
spread() {
  sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    printf "%.1f / %.1f / %.1f", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
median() { sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'; }
echo "start to first frame, $runs runs each (min / median / max)"
echo "  CPU ms:        game $(spread "$work/game.txt" 1)   bare $(spread "$work/bare.txt" 1)"
echo "  peak memory MB: game $(spread "$work/game.txt" 2)   bare $(spread "$work/bare.txt" 2)"
awk -v g="$(median "$work/game.txt" 1)" -v b="$(median "$work/bare.txt" 1)" \
  -v gm="$(median "$work/game.txt" 2)" -v bm="$(median "$work/bare.txt" 2)" \
  'BEGIN { printf "  game / bare: CPU %.2fx, memory +%.1f MB\n", g / b, gm - bm }'
