#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the C++ files' formatting, then sets up and builds the tree, runs clang-tidy over the
# product code and the whole test suite twice:
# a normal build, then one under AddressSanitizer and UndefinedBehaviorSanitizer; run as
# root, the browser, end-to-end and screen-reader tests of that build run once more as an
# ordinary user, under the browser engine's sandbox, which is off for root. Then it builds and
# checks the Debian package (installing it for a moment when run as root). Exits non-zero on
# any failure; a failing check is reported at the end and the rest still runs, but for a
# build that fails.
# The tests run in a desktop session of their own (a session bus), whatever session the
# caller has.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
source "$root/scripts/private-session.sh"

failed=()
check() { # what command...
    local what=$1
    shift
    "$@" || failed+=("$what")
}

"$root/scripts/install-packages.sh" "$root/scripts/build-packages.txt" "$root/scripts/test-packages.txt"
check "Some C++ files are not formatted as .clang-format says (scripts/check-format.sh)." \
    "$root/scripts/check-format.sh"

"$root/scripts/setup.sh" all "$root/build"
check "clang-tidy finds faults in the product code (scripts/clang-tidy.sh)." \
    "$root/scripts/clang-tidy.sh" "$root/build"
check "The tests of the normal build fail." \
    in_private_session ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" all "$root/build-sanitize" -DCURVES_SANITIZE=ON
check "The tests of the sanitizer build fail." \
    in_private_session ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
if [ "$(id -u)" -eq 0 ]; then
    check "The sanitizer build's browser, end-to-end and screen-reader tests fail for an ordinary user." \
        "$root/scripts/as-unprivileged-user.sh" "$root/build-sanitize" \
        ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -L 'browser|e2e|a11y'
fi

check "The Debian package fails its check (tests/package/check-package.sh)." \
    "$root/tests/package/check-package.sh" "$root/build-package"

if [ "${#failed[@]}" -ne 0 ]; then
    printf '%s\n' "${failed[@]}" >&2
    exit 1
fi
