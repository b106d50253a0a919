#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program again and again under a private X server, each time until its main
# window is on screen, then leaves it with Alt+В ("Выход"), and counts the starts that did
# not end with status 0. Each such start keeps its output and core dump in KEEP_DIR
# (start-N.log, core-N), for gdb BUILD_DIR/bin/curves KEEP_DIR/core-N.
# Usage: tools/measure/startup-loop.sh [BUILD_DIR] [STARTS] [KEEP_DIR]
# The conditions are the caller's, for example a bus address that leads nowhere on two CPUs:
#   DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent taskset -c 0,1 \
#       tools/measure/startup-loop.sh build-sanitize 200 /tmp/aborts
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
starts=${2:-200}
keep=$(mkdir -p "${3:-$PWD/startup-loop}" && realpath "${3:-$PWD/startup-loop}")
work=$(mktemp -d)
source "$root/scripts/private-x-server.sh"
end_on_exit "$work"

ulimit -c unlimited
pattern=$(cat /proc/sys/kernel/core_pattern)
[ "${pattern:0:1}" != "|" ] ||
    echo "note: core dumps go to \"$pattern\", not to files here (set core_pattern to keep them)" >&2

start_private_x_server "$work"
xvfb=${pids[0]}
mkdir -p "$work/home" "$work/run"
cp -r "$build/share/curves"/. "$work/run/"

failed=0
for start in $(seq "$starts"); do
    rm -f "$work/run"/core*
    (cd "$work/run" && exec env HOME="$work/home" "$build/bin/curves") >"$work/start.log" 2>&1 &
    app=$!
    pids=("$xvfb" "$app") # only live ones: a pid ended long ago may be someone else's now
    for _ in $(seq 300); do
        main=$(window_id "Кривые второго порядка")
        [ -n "$main" ] || ! kill -0 "$app" 2>/dev/null && break
        sleep 0.05
    done
    if [ -n "$main" ]; then
        xdotool windowfocus --sync "$main" key alt+Cyrillic_ve 2>/dev/null || true
    fi
    for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    stuck=
    if kill -0 "$app" 2>/dev/null; then
        stuck=", did not end on Alt+В"
        kill -KILL "$app"
    fi
    status=0
    wait "$app" 2>/dev/null || status=$?
    if [ "$status" -ne 0 ] || [ -z "$main" ]; then
        failed=$((failed + 1))
        cp "$work/start.log" "$keep/start-$start.log"
        for core in "$work/run"/core*; do [ -e "$core" ] && mv "$core" "$keep/core-$start"; done
        echo "start $start: status $status$([ -n "$main" ] || echo ', no main window')$stuck:" \
            "$(grep -v XDG_RUNTIME_DIR "$work/start.log" | head -n 1)"
    fi
done
echo "starts: $starts, failed: $failed (output and core dumps of failed starts in $keep)"
