# Sourced by the tests that run the real game in a real window: a home of
# its own for the game (removed at the end, the game with it), fail() that
# shows the game's output, and the settings file's path.
work="$(mktemp -d)"
pid=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/game.log" >&2 || true
  exit 1
}
[ -n "${DISPLAY:-}" ] || fail "needs an X display"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ALSOFT_DRIVERS=null
settings="$XDG_CONFIG_HOME/zandrel/window.cfg"
mkdir -p "$(dirname "$settings")"
