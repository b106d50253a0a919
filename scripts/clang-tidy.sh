#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the tree's check set (.clang-tidy) over the product code (app/, base/,
# models/, render/, windows/) of a built tree, whose compile commands it reads. Fails, naming
# each place, on any finding; a finding that stays is marked NOLINT with its reason.
# Usage: scripts/clang-tidy.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
if [ ! -f "$build/compile_commands.json" ]; then
  echo "$build/compile_commands.json: not there; configure and build the tree first" >&2
  exit 2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/(app|base|models|render|windows)/.*\.cpp\$" \
  >"$log" 2>&1 || status=$?
# Without colours (run-clang-tidy always asks for them), the commands run and the counts of
# the system headers' suppressed warnings.
sed 's/\x1b\[[0-9;]*m//g' "$log" |
  grep -Ev '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$)' >&2 || true
exit "$status"
