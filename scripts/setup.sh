#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one kind of build needs (only the missing ones), then
# configures and builds one tree.
#   program: what building and running the program needs (scripts/build-packages.txt); builds
#            the program, its browser module and its run-time files, nothing else. A new tree
#            is configured without the tests and tools; one that has them keeps them.
#   all:     what the tests need as well (scripts/test-packages.txt); builds everything.
# Usage: scripts/setup.sh program|all BUILD_DIR [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?program or all}
build=${2:?build directory}
shift 2

case $kind in
program)
    "$root/scripts/install-packages.sh" "$root/scripts/build-packages.txt"
    [ -e "$build/CMakeCache.txt" ] || set -- -DBUILD_TESTING=OFF -DCURVES_BUILD_TOOLS=OFF "$@"
    targets=(--target curves curves_webengine curves_data)
    ;;
all)
    "$root/scripts/install-packages.sh" "$root/scripts/build-packages.txt" "$root/scripts/test-packages.txt"
    set -- -DBUILD_TESTING=ON -DCURVES_BUILD_TOOLS=ON "$@"
    targets=()
    ;;
*)
    echo "setup.sh: the first argument is program or all, not $kind" >&2
    exit 2
    ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
