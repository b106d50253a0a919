#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the program needs, builds the program alone and starts
# it. It reads its run-time files from the folder it is started in when that holds any of
# them, otherwise from the build's build/share/curves/. ./test.sh adds the tests and tools.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" program "$root/build"
exec "$root/build/bin/curves" "$@"
