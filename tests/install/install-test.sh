#!/usr/bin/env bash
# Installs the built game into a staging folder and checks it as a packager
# and a player would: exactly the expected files, a valid desktop entry,
# AppStream metadata and manual page, icons of the sizes their folders say,
# and an installed game that starts from another working directory, finds its
# data archive, shows its icon, asks the software-renderer question once,
# and keeps the player's files in the player's own folders.
#   install-test.sh BUILD_DIR PREFIX BINDIR DATADIR MANDIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$build/install-test"
stage="$work/stage"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" >/dev/null
prefix="$2" bin="$3" share="$4" man="$5"
root="$stage$prefix"
app=net.zandrel.Zandrel

# Exactly these files: the program, the archive alone, the desktop's files.
expected=("$bin/zandrel" "$share/zandrel/zandrel.BIG" "$share/applications/$app.desktop"
  "$share/metainfo/$app.metainfo.xml" "$man/man6/zandrel.6")
for size in 16 22 24 32 48 64 128 256; do
  expected+=("$share/icons/hicolor/${size}x${size}/apps/zandrel.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files are not the expected ones"
[ -x "$root/$bin/zandrel" ] || fail "the program is not executable"

desktop-file-validate "$root/$share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/$share/metainfo/$app.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$("$root/$bin/zandrel" --version | cut -d' ' -f2)\"" \
  "$root/$share/metainfo/$app.metainfo.xml" || fail "the metainfo's release is not this version"
warnings="$(groff -man -ww -z "$root/$man/man6/zandrel.6" 2>&1)"
[ -z "$warnings" ] || fail "manual page: $warnings"
grep -q "$prefix/$share/zandrel/zandrel.BIG" "$root/$man/man6/zandrel.6" ||
  fail "the manual page does not name the installed archive"

# Each icon is a PNG of its folder's size (width and height from its header).
for size in 16 22 24 32 48 64 128 256; do
  png="$root/$share/icons/hicolor/${size}x${size}/apps/zandrel.png"
  read -r w h < <(od -An -j16 -N8 -tu1 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

# The installed game, started from the root folder with its own user folders.
home="$work/home"
mkdir -p "$home"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export ALSOFT_DRIVERS=null
[ -n "${DISPLAY:-}" ] || fail "needs an X display"

# Starts the game in $2 (a folder), answers the software-renderer question
# when it is asked (and notes that in $work/asked), waits for the game's own
# window, and ends the game as the desktop does at log-out.
play() {
  local log="$work/$1.log" folder="$2"
  rm -f "$work/asked"
  (cd "$folder" && exec "$root/$bin/zandrel" --windowed) >"$log" 2>&1 &
  local pid=$! window=""
  for _ in $(seq 1 150); do
    # (Found by its name as the X server lists it: the box's title is UTF-8.)
    box="$(xwininfo -root -tree | awk '/"OpenGL Acceleration Not Found"/ {print $1; exit}')"
    if [ -n "$box" ]; then
      touch "$work/asked"
      xdotool key --window "$box" Return 2>/dev/null || true
    fi
    window="$(xdotool search --pid "$pid" --name '^Zandrel$' 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && break
    window=""
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$window" ] || { cat "$log" >&2; kill "$pid" 2>/dev/null || true; fail "$1: no window"; }
  xprop -id "$window" _NET_WM_ICON | grep -q "32 x 32" || fail "$1: the window has no icon"
  sleep 2 # a few frames of the menu
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || { cat "$log" >&2; fail "$1: ended with status $status"; }
  if grep -v "XGetInputFocus" "$log" | grep -q .; then
    cat "$log" >&2
    fail "$1: the game complained"
  fi
}

play from-root /
[ -f "$XDG_CONFIG_HOME/zandrel/window.cfg" ] || fail "no window settings in the user's folder"
[ -d "$XDG_DATA_HOME/zandrel" ] || fail "no player's folder"

# A second start, from the folder an older version played in: its files are
# copied into the player's folder (and left where they were); a software
# renderer agreed to before is not asked about again.
old="$work/old-version"
mkdir -p "$old"
printf 'older scores' >"$old/scores.bin"
if [ -f "$work/asked" ]; then software=1; else software=0; fi
play from-old-folder "$old"
if [ "$software" = 1 ] && [ -f "$work/asked" ]; then fail "the renderer question came again"; fi
cmp -s "$old/scores.bin" "$XDG_DATA_HOME/zandrel/scores.bin" || fail "older scores not taken over"
[ "$(ls "$old")" = "scores.bin" ] || fail "the game wrote into its working directory"
[ -z "$(cd "$root" && find . -newer "$work/from-root.log" -type f)" ] ||
  fail "the game wrote into its installation"

# The Debian package holds the same files.
if command -v dpkg-deb >/dev/null; then
  (cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack -G DEB"
  deb="$(ls "$work"/package/*.deb)"
  dpkg-deb -f "$deb" Package Section | tr '\n' ' ' | grep -q "Package: zandrel Section: games" ||
    fail "package fields"
  [ "$(dpkg-deb -c "$deb" | grep -c '^-')" = "${#expected[@]}" ] || fail "package contents"
fi
echo "installed game checked: ${#expected[@]} files"
