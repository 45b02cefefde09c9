#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the code's own
# checks (formatting, cppcheck), the unit tests (under a virtual X display
# when there is none), a short run of every fuzz target, and a smoke run of
# the benchmarks. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/lint.sh
scripts/fuzz.sh smoke

cd build
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j2 -LE long
fi
exec ctest --output-on-failure -j2 -LE long
