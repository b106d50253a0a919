#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds and checks the Debian package
# (installing it for a moment when run as root). Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" "$root/build-sanitize" -DCURVES_SANITIZE=ON
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

"$root/tests/package/check-package.sh" "$root/build-package"
