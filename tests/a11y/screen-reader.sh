#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program as on a desktop with a screen reader on: a private X server, a session bus
# of its own with the accessibility bus (at-spi2-core starts it on demand) and a fresh home,
# then reads and works every window through AT-SPI (screen_reader.py). Ends everything it
# started, the bus services included.
# Usage: screen-reader.sh PROGRAM DATA_DIR
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
mkdir -p "$work/home" "$work/run" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$data"/. "$work/run/"

source "$(dirname "$0")/../../scripts/private-x-server.sh"
# The bus services outlive the session bus for a moment; whatever still runs with this test's
# home is this test's and goes too.
end_own_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] && grep -qzx "HOME=$work/home" "$environ" 2>/dev/null && kill "$pid" 2>/dev/null || true
    done
}
trap 'end_own_processes; for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
      wait 2>/dev/null || true; rm -rf "$work"' EXIT
start_private_x_server "$work" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

unset XDG_CONFIG_HOME XDG_DATA_HOME QT_QPA_PLATFORM QT_ACCESSIBILITY \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8 GSETTINGS_BACKEND=memory
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$program" "$work/run"
