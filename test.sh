#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the C++ files' formatting, then sets up and builds the tree, runs clang-tidy over the
# product code and the whole test suite twice:
# a normal build, then one under AddressSanitizer and UndefinedBehaviorSanitizer; then builds
# and checks the Debian package (installing it for a moment when run as root). Exits non-zero
# on any failure; a formatting failure is reported first and the rest still runs.
# The tests run in a desktop session of their own (a session bus), whatever session the
# caller has.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
source "$root/scripts/private-session.sh"

"$root/scripts/install-packages.sh" "$root/scripts/build-packages.txt" "$root/scripts/test-packages.txt"
formatted=0
"$root/scripts/check-format.sh" || formatted=$?

"$root/scripts/setup.sh" all "$root/build"
tidy=0
"$root/scripts/clang-tidy.sh" "$root/build" || tidy=$?
in_private_session ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" all "$root/build-sanitize" -DCURVES_SANITIZE=ON
in_private_session ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

"$root/tests/package/check-package.sh" "$root/build-package"

if [ "$tidy" -ne 0 ]; then
  echo "clang-tidy finds faults in the product code (scripts/clang-tidy.sh)." >&2
  exit "$tidy"
fi
if [ "$formatted" -ne 0 ]; then
  echo "Some C++ files are not formatted as .clang-format says (scripts/check-format.sh)." >&2
  exit "$formatted"
fi
