#!/usr/bin/env bash
# The real game asked to end by a signal: SIGTERM, SIGINT and SIGHUP each end
# it within seconds, leaving it as a close of its window does (a clean exit,
# after the saving a close does); and while a message box waits for an answer
# (the software-renderer question), the box is a child of the game's window
# and the signal still ends the game at once, box and all.
#   signals-test.sh GAME
set -euo pipefail
game="$1"
. "$(dirname "$0")/game-home.sh"

# Starts the game; waits until it has drawn frames (or a box is up).
start() {
  rm -f "$work/frames.log"
  "$game" --windowed --frame-log "$work/frames.log" >"$work/game.log" 2>&1 &
  pid=$!
}
frames() {
  local n
  n="$(grep -vc '^#' "$work/frames.log" 2>/dev/null)" || true
  echo "${n:-0}"
}
# The window of the software-renderer question, when it is up.
question() {
  xwininfo -root -tree | awk '/"OpenGL Acceleration Not Found"/ {print $1; exit}'
}
# Sends the signal and waits for the game's end; its exit status in $status.
end_with() {
  kill -s "$1" "$pid"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "SIG$1 did not end the game within 5 s"
  status=0
  wait "$pid" || status=$?
  pid=""
}
# The question comes first: it is a child of the game's window, and a signal
# ends the game while it waits (not started: status 1).
printf 'window=0,0,1024,768\n' >"$settings"
start
box=""
for _ in $(seq 1 100); do
  box="$(question)"
  [ -n "$box" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its question"
  sleep 0.2
done
[ -n "$box" ] || fail "the software-renderer question never showed"
xprop -id "$box" WM_TRANSIENT_FOR | grep -q 'window id #' ||
  fail "the box is not a child of the game's window"
end_with TERM
[ "$status" = 1 ] || fail "a start ended at the question ended with $status, not 1"
# The box is drawn by a process of its own (SDL forks one on X11): it goes
# with the game, not left on the desktop for ever.
for _ in $(seq 1 20); do
  [ -z "$(question)" ] && break
  sleep 0.1
done
[ -z "$(question)" ] || fail "the question stayed on screen after the game ended"

for signal in TERM INT HUP; do
  # Any renderer: the question, if it comes, is answered Yes with Return.
  start
  for _ in $(seq 1 150); do
    [ "$(frames)" -gt 30 ] && break
    box="$(question)"
    [ -n "$box" ] && { xdotool key --window "$box" Return 2>/dev/null || true; }
    kill -0 "$pid" 2>/dev/null || fail "the game ended early"
    sleep 0.2
  done
  [ "$(frames)" -gt 30 ] || fail "the game drew no frames"
  # Status 0 is the way out of a closed window, with its saving; a process
  # the signal itself ended would say 128 + its number.
  end_with "$signal"
  [ "$status" = 0 ] || fail "SIG$signal ended the game with $status, not 0"
done
echo "signals: every one ended the game cleanly"
