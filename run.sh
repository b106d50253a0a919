#!/usr/bin/env bash
# Sets up, builds and starts the program from its run-time files' folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
cd "$root/build/data"
exec "$root/build/bin/curves"
