#!/usr/bin/env bash
# The whole-window soak: a bot drives the real game's window at random
# (hovers, clicks, drags, keys, the title's buttons, the window
# minimised and shown again, closed as a window manager closes it or by a
# signal now and then) for the given minutes, answers every message box,
# starts the game again whenever it ends, and after each end checks that the
# player's three files are whole. Any sanitizer finding, a file left damaged
# or a game that stops answering fails it. It prints the restarts, the
# actions, the screens the game showed (from its frame logs) and each
# start's memory a minute in and at its end. Every twelve minutes (the first
# after a minute and a half) it solves the first puzzle on fresh puzzles
# (the puzzle menu's pop-up), plays an Arcade game to its end, enters the
# high score by the keyboard and plays on for five minutes in Relaxed Mode. Not part of every test run: CTest runs it under the
# label "long", on the game built with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/.
# Usage: scripts/window-soak.sh [minutes] [game]   (needs an X display)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-30}"
game="${2:-}"
if [ -z "$game" ]; then
  SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_TESTS=OFF \
    -DZANDREL_BENCH=OFF "-DCMAKE_CXX_FLAGS=$SAN" "-DCMAKE_C_FLAGS=$SAN" >/dev/null
  cmake --build build-asan --target zandrel -j"$(nproc)" >/dev/null
  # The data of the ordinary build, where there is one (drawing it again
  # under the sanitizers takes long and tests nothing of the game).
  if [ ! -e build-asan/src/data ] && [ -d build/src/data ]; then
    ln -s "$PWD/build/src/data" build-asan/src/data
  fi
  [ -e build-asan/src/data ] || cmake --build build-asan --target zandrel_data >/dev/null
  game="$PWD/build-asan/src/zandrel"
fi
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }

work="$(mktemp -d)"
cc -O2 -o "$work/wm-close" tests/install/wm-close.c -lX11
pid=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
saves="$XDG_DATA_HOME/zandrel"
mkdir -p "$XDG_CONFIG_HOME/zandrel"
printf 'window=0,0,1024,768\n' >"$XDG_CONFIG_HOME/zandrel/window.cfg"

fail() {
  echo "FAIL: $*" >&2
  tail -n 40 "$work/game.log" >&2 || true
  exit 1
}
random() { echo $((RANDOM % $1)); }

restarts=0
actions=0
rss_log="$work/rss.txt"
start() {
  restarts=$((restarts + 1))
  "$game" --windowed --frame-log "$work/frames-$restarts.log" >>"$work/game.log" 2>&1 &
  pid=$!
}
window_id() { xdotool search --pid "$pid" --name '^Zandrel$' 2>/dev/null | head -1 || true; }
# After the game ends with this status: it ended as the game ends (0, or 1
# when a signal ended its start), with no sanitizer finding, and the
# player's files are whole.
check_end() {
  [ "$1" = 0 ] || [ "$1" = 1 ] || fail "the game ended with status $1"
  grep -qE "ERROR: AddressSanitizer|runtime error:|LeakSanitizer" "$work/game.log" &&
    fail "a sanitizer finding"
  local file size
  for file in options.cfg:36 scores.bin:960 puzzles.bin:25; do
    [ -e "$saves/${file%%:*}" ] || continue
    size="$(stat -c %s "$saves/${file%%:*}")"
    [ "$size" = "${file##*:}" ] || fail "${file%%:*} is $size bytes after an end"
  done
}
# Every top-level window but the game's is a box: Return answers it.
answer_boxes() {
  # A window may go while the tree is read: that is no failure of the game.
  { xwininfo -root -children 2>/dev/null || true; } | awk '/"/ && !/"Zandrel"/ {print $1}' |
    while read -r box; do xdotool key --window "$box" Return 2>/dev/null || true; done
}
act() {
  local x y dx dy
  x=$((40 + $(random 944)))
  y=$((40 + $(random 688)))
  dx=$((x + $(random 80) - 40))
  dy=$((y + $(random 80) - 40))
  case $(random 10) in
  0 | 1 | 2) # hover, then press and release in separate frames
    xdotool mousemove "$x" "$y" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1 ;;
  3 | 4) # a drag
    xdotool mousemove "$x" "$y" sleep 0.05 mousedown 1 sleep 0.05 \
      mousemove "$dx" "$dy" sleep 0.1 mouseup 1 ;;
  5 | 6 | 7)
    local keys=(Return Escape Tab shift+Tab Up Down Left Right space ctrl+z shift+Left a b 1)
    xdotool key "${keys[$(random ${#keys[@]})]}" ;;
  8) # one of the title screen's buttons (on another screen, what lies there)
    local rows=(55 148 240 332 425)
    xdotool mousemove 790 "${rows[$(random 5)]}" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1 ;;
  9)
    local window
    window="$(window_id)"
    case $(random 40) in
    0) kill -TERM "$pid" 2>/dev/null || true ;;
    1) [ -z "$window" ] || "$work/wm-close" "$window" ;;
    2) [ -z "$window" ] || { xdotool windowminimize "$window" sleep 1 windowmap "$window"; } ;;
    *) xdotool mousemove "$x" "$y" ;;
    esac ;;
  esac
  actions=$((actions + 1))
}

# A move on the wheel: a drag from a block, around the centre (a turn) or
# along its radius (a slide). Used in the play spells, which keep a game
# going long enough to reach its end, its summaries and the high score entry.
play_move() {
  local angle radius x y dx dy
  angle=$(random 628)
  radius=$((90 + $(random 200)))
  x=$(awk -v a="$angle" -v r="$radius" 'BEGIN { printf "%d", 512 + r * cos(a / 100) }')
  y=$(awk -v a="$angle" -v r="$radius" 'BEGIN { printf "%d", 384 + r * sin(a / 100) }')
  if [ "$(random 2)" = 0 ]; then # around: a step at right angles to the radius
    dx=$(awk -v a="$angle" -v x="$x" 'BEGIN { printf "%d", x - 70 * sin(a / 100) }')
    dy=$(awk -v a="$angle" -v y="$y" 'BEGIN { printf "%d", y + 70 * cos(a / 100) }')
  else # along the radius, out or in
    dx=$(awk -v a="$angle" -v x="$x" 'BEGIN { printf "%d", x + 60 * cos(a / 100) }')
    dy=$(awk -v a="$angle" -v y="$y" 'BEGIN { printf "%d", y + 60 * sin(a / 100) }')
  fi
  xdotool mousemove "$x" "$y" sleep 0.05 mousedown 1 sleep 0.05 \
    mousemove "$dx" "$dy" sleep 0.15 mouseup 1
  # What a game shows between moves (banners, summaries, the end) is passed
  # with a click or Return now and then.
  [ "$(random 8)" = 0 ] && xdotool key Return
  actions=$((actions + 1))
}
# Every third minute is a play spell of 90 s: from the title (where the
# click lands on a mode's button), past the help, then moves.
playing() { [ $(((SECONDS - begin) % 180)) -ge 90 ]; }
spell_start=-1

# The running game's RSS every 10 s: seconds into the soak, kB, start.
sample_memory() {
  if [ $((SECONDS - last_sample)) -ge 10 ] && kill -0 "$pid" 2>/dev/null; then
    last_sample=$SECONDS
    echo "$((SECONDS - begin)) $(ps -o rss= -p "$pid" | tr -d ' ' || true) $restarts" >>"$rss_log"
  fi
}
# The screens the running game showed last, from its frame log.
last_screens() { sed -n 's/^# screens: //p' "$work/frames-$restarts.log" 2>/dev/null | tail -1; }
# Waits until the game shows a screen whose name holds $1, answering boxes;
# false when $2 seconds pass or the game ends first.
wait_for() {
  local t0=$SECONDS
  until last_screens | grep -q "$1"; do
    kill -0 "$pid" 2>/dev/null && [ $((SECONDS - t0)) -lt "$2" ] || return 1
    answer_boxes
    sample_memory
    sleep 0.5
  done
}
click() { xdotool mousemove "$1" "$2" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1; }
# A drag around the centre along ring radius $3 from angle $1 to $2 (degrees,
# clockwise on the screen), through points a sixth of the way apart.
drag_around() {
  local i x y
  for i in 0 1 2 3 4 5 6; do
    x=$(awk -v f="$1" -v t="$2" -v r="$3" -v i="$i" 'BEGIN { printf "%d", 512 + r * cos((f + (t - f) * i / 6) * 3.14159 / 180) }')
    y=$(awk -v f="$1" -v t="$2" -v r="$3" -v i="$i" 'BEGIN { printf "%d", 384 + r * sin((f + (t - f) * i / 6) * 3.14159 / 180) }')
    xdotool mousemove "$x" "$y" sleep 0.08
    [ "$i" = 0 ] && xdotool mousedown 1 sleep 0.1
  done
  xdotool sleep 0.1 mouseup 1
}
# The first puzzle solved on a fresh puzzles file: its one move turns the
# middle ring a notch clockwise. Solving it opens two more, which the puzzle
# menu announces in its pop-up; then back to the title.
first_puzzle() {
  click 790 240
  wait_for "puzzle menu" 20 || fail "the puzzle menu did not show"
  sleep 1
  click 88 266
  wait_for "Puzzle game" 20 || fail "the first puzzle did not start"
  sleep 2
  click 432 682 # the help's Skip
  sleep 1
  drag_around 200 320 100
  wait_for "level summary" 20 || fail "the first puzzle's one move did not solve it"
  local t0=$SECONDS
  until last_screens | grep -q "pop-up"; do
    [ $((SECONDS - t0)) -lt 30 ] || fail "no pop-up after the first puzzle"
    click 512 600
    sleep 3
  done
  puzzle_popups=$((puzzle_popups + 1))
  xdotool key Return sleep 0.5 key Return # the focus shown, then taken
  wait_for "^puzzle menu$" 10 || fail "the pop-up did not close"
  click 740 666 # Back
  wait_for "^title$" 20 || fail "Back did not lead to the title"
  sleep 1
}
# On a start of its own, with the puzzles as new: the first puzzle solved,
# then an Arcade game played to its end (and then five minutes of a Relaxed
# game on the same start): a minute of moves,
# then none until the meter runs dry ("game over"); the score goes into the
# table as "SOAK" by the keyboard, and must be in scores.bin after.
arcade_to_the_end() {
  kill -TERM "$pid" 2>/dev/null || true
  local status=0
  wait "$pid" || status=$?
  check_end "$status"
  rm -f "$saves/puzzles.bin"
  start
  wait_for title 60 || fail "no title screen within a minute of a start"
  sleep 1
  first_puzzle
  click 790 148
  wait_for "Arcade game" 20 || fail "Arcade Mode did not start"
  sleep 2
  xdotool key Escape sleep 1 key Escape # the first game's help
  local t0=$SECONDS
  while [ $((SECONDS - t0)) -lt 60 ]; do
    play_move || true
    sample_memory
    sleep 0.2
  done
  t0=$SECONDS
  until last_screens | grep -q "high score entry"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the Arcade game"
    [ $((SECONDS - t0)) -lt 900 ] || fail "the Arcade game did not end within 15 minutes"
    # Anything over the game (a level's summary, "game over") waits for a
    # click to go on; a help page (special blocks, shown the first time one
    # appears) and the pause menu for Escape.
    case "$(last_screens)" in
      "Arcade game") ;;
      *help:* | *"pause menu"*) xdotool key Escape ;;
      *) click 512 700 ;;
    esac
    answer_boxes
    sample_memory
    sleep 3
  done
  sleep 1
  xdotool key s sleep 0.2 key o sleep 0.2 key a sleep 0.2 key k sleep 0.2 key Return
  wait_for "high scores" 10 || fail "the high score entry did not end with Return"
  sleep 1
  grep -aqi soak "$saves/scores.bin" || fail "the new high score is not in scores.bin"
  arcade_games=$((arcade_games + 1))
  long_relaxed_game
}
# The same start plays on for five minutes in Relaxed Mode, moves only: a
# start long enough to tell whether its memory grows after the first minute.
long_relaxed_game() {
  xdotool key Escape # the high scores' Back
  wait_for "^title$" 20 || fail "Back did not lead from the high scores to the title"
  sleep 1
  click 790 55
  wait_for "Relaxed game" 20 || fail "Relaxed Mode did not start"
  sleep 2
  xdotool key Escape sleep 1 key Escape
  local t0=$SECONDS
  while [ $((SECONDS - t0)) -lt 300 ] && kill -0 "$pid" 2>/dev/null; do
    play_move || true
    answer_boxes
    sample_memory
    sleep 0.2
  done
}
arcade_games=0
puzzle_popups=0
next_arcade=90

start
begin=$SECONDS
last_sample=0
while [ $((SECONDS - begin)) -lt $((minutes * 60)) ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    check_end "$status"
    start
    sleep 3
  fi
  answer_boxes
  if [ $((SECONDS - begin)) -ge "$next_arcade" ]; then
    arcade_to_the_end
    next_arcade=$((SECONDS - begin + 720))
    continue
  fi
  if playing; then
    if [ "$spell_start" -lt 0 ]; then
      spell_start=$SECONDS
      local_rows=(55 148 240)
      xdotool mousemove 790 "${local_rows[$(random 3)]}" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
      sleep 4
      xdotool key Escape # a first game's help page
    fi
    play_move || true
  else
    spell_start=-1
    act || true
  fi
  sample_memory
  sleep 0.05
done
kill -TERM "$pid" 2>/dev/null || true
# A game built with the sanitizers may still be starting: it ends between
# the steps of its start.
for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end on SIGTERM within 15 s"
status=0
wait "$pid" || status=$?
pid=""
check_end "$status"
echo "window soak: $minutes min, $actions actions, $restarts starts, $arcade_games Arcade games" \
  "played to a high score, $puzzle_popups first puzzles solved, no sanitizer finding"
echo "screens shown (frame-log entries into each, over every start):"
cat "$work"/frames-*.log | sed -n 's/^# screens: //p' | tr ',' '\n' | sed 's/^ *//; /^$/d' |
  sort | uniq -c | sort -rn
# Each start that ran two minutes or more: its RSS a minute in, at its end,
# and the most it reached after the first minute; then minute by minute.
echo "memory of each start of two minutes or more (MB): at 1 min, at the end, most after 1 min"
awk '{ if (!($3 in first)) first[$3] = $1; t = $1 - first[$3]; last[$3] = $2; end[$3] = t
       if (t >= 60 && !($3 in minute)) minute[$3] = $2
       if (t >= 60 && $2 > most[$3]) most[$3] = $2
       m = int(t / 60); if (!(($3, m) in each)) { each[$3, m] = $2; if (m > mins[$3]) mins[$3] = m } }
     END { for (s in minute) if (end[s] >= 120) {
             printf "  start %d (%d s): %.1f, %.1f, %.1f; each minute:", s, end[s], minute[s] / 1024,
                    last[s] / 1024, most[s] / 1024
             for (m = 0; m <= mins[s]; m++) if ((s, m) in each) printf " %.1f", each[s, m] / 1024
             printf "\n" } }' "$rss_log" | sort -n -k2
