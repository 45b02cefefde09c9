#!/usr/bin/env bash
# The real game in a real window, played with the keyboard alone through the
# X server: the title screen's focus into Options, the mute box ticked with
# Space and kept by Back, the comfort page's reduced motion saved at once,
# a Relaxed game started with Return, its pause menu opened and closed with
# Escape, and the game quit from the keyboard (a clean exit).
#   keyboard-test.sh GAME
set -euo pipefail
game="$1"
. "$(dirname "$0")/game-home.sh"
printf 'window=0,0,1024,768\n' >"$settings"

"$game" --windowed >"$work/game.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 150); do
  box="$(xwininfo -root -tree | awk '/"OpenGL Acceleration Not Found"/ {print $1; exit}')"
  [ -n "$box" ] && { xdotool key --window "$box" Return 2>/dev/null || true; }
  window="$(xdotool search --pid "$pid" --name '^Zandrel$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && break
  window=""
  kill -0 "$pid" 2>/dev/null || fail "the game ended early"
  sleep 0.2
done
[ -n "$window" ] || fail "no window"
xdotool windowfocus "$window" 2>/dev/null || true

keys() { xdotool key --delay 200 "$@"; }
# The window's mean brightness in the middle of the frame (0..1).
middle() {
  import -window "$window" -crop 40%x60%+30%+20% +repage "$work/shot.png" 2>/dev/null
  convert "$work/shot.png" -colorspace Gray -format '%[fx:mean]' info:
}

sleep 8 # the splash screen
# The first key shows the focus on "Relaxed Mode"; four down is "Options".
keys Down Down Down Down Down Return
sleep 2.5
# Master, Music, Effects, Mute: Space ticks Mute. Then to "More".
keys Tab Tab Tab space Tab Tab Tab Tab Return
sleep 0.5
keys space # "Reduced Motion", the comfort page's first box
sleep 0.5
grep -q '^reduced-motion=1$' "$XDG_CONFIG_HOME/zandrel/window.cfg" ||
  fail "reduced motion was not saved at once"
keys Escape Escape # the page, then the options (Back saves them)
sleep 2.5
[ "$(od -An -j16 -N1 -tu1 "$XDG_DATA_HOME/zandrel/options.cfg" | tr -d ' ')" = 1 ] ||
  fail "the mute box ticked with Space was not saved"

# Back on the title screen the focus is on "Relaxed Mode" again.
keys Return
sleep 4
keys Escape # the first help page's Skip
sleep 3
playing="$(middle)"
keys Escape # the pause menu
sleep 1.5
paused="$(middle)"
keys Escape # and closed again
sleep 1.5
again="$(middle)"
awk -v a="$playing" -v b="$paused" -v c="$again" 'BEGIN { exit !(b < a - 0.03 && c > b + 0.03) }' ||
  fail "the pause menu did not open and close with Escape ($playing, $paused, $again)"

# Quit from the keyboard: the pause menu's Quit, Yes; the title screen's
# Escape, Yes.
keys Escape Down Down Return
sleep 1
keys Return
sleep 3
keys Escape
sleep 1
keys Return
status=0
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit"
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "played with the keyboard: options, comfort, pause menu and quit"
