#!/usr/bin/env bash
# Installs what is missing, builds the game (nothing else), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --game
exec build/src/zandrel "$@"
