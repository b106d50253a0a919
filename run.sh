#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the program. It reads its run-time files from the folder it is
# started in when that holds any of them, otherwise from the build's build/share/curves/.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/bin/curves" "$@"
