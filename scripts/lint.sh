#!/usr/bin/env bash
# The code's own checks, run by ./test.sh before the tests: every source file
# is formatted as .clang-format says, cppcheck finds nothing beyond the
# findings reviewed in scripts/cppcheck-suppressions.txt, and no include
# cycle spans two folders. Exits non-zero on the first failure and says where.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t SOURCES < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine src tools tests bench fuzz -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run -Werror "${SOURCES[@]}"; then
  echo "lint: the files above are not formatted; run clang-format -i on them" >&2
  exit 1
fi

INCLUDES=(-I engine)
for layer in src/*/; do INCLUDES+=(-I "$layer"); done
if ! cppcheck --enable=warning,performance,portability --std=c++17 --language=c++ \
    --quiet --inline-suppr --error-exitcode=1 \
    --suppressions-list=scripts/cppcheck-suppressions.txt \
    "${INCLUDES[@]}" engine src tools; then
  echo "lint: cppcheck found something new (above)" >&2
  exit 1
fi
if ! scripts/include-cycles.py >/dev/null; then
  scripts/include-cycles.py >&2 || true
  echo "lint: an include cycle spans folders (above)" >&2
  exit 1
fi
echo "lint: formatted, cppcheck finds nothing new, no include cycle across folders"
