#!/usr/bin/env bash
# Checks the C++ files' formatting, then sets up, builds and runs the whole test suite twice:
# a normal build, then one under AddressSanitizer and UndefinedBehaviorSanitizer. Exits
# non-zero on any failure; a formatting failure is reported first and the tests still run.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

"$root/scripts/install-packages.sh"
formatted=0
"$root/scripts/check-format.sh" || formatted=$?

"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" "$root/build-sanitize" -DCURVES_SANITIZE=ON
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

if [ "$formatted" -ne 0 ]; then
  echo "Some C++ files are not formatted as .clang-format says (scripts/check-format.sh)." >&2
  exit "$formatted"
fi
