#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures every figure of docs/performance.md on this machine, under a private X server:
# start-up against a minimal Qt program, memory before and after the reference window,
# the reference window's first and later openings, the rules window's showing, the cost of
# a tick, the animation timers' cadence, and memory over repeated openings of the animation
# windows.
# Usage: tools/measure/performance.sh [BUILD_DIR]   (a release build is best; default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-session.sh"
enter_private_session "$0" "$@"
build=$(realpath "${1:-$root/build}")
bin=$build/bin
work=$(mktemp -d)
source "$root/scripts/private-x-server.sh"
end_on_exit "$work"

start_private_x_server "$work"
mkdir -p "$work/home"
export HOME=$work/home
cd "$build/share/curves"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "## Start-up: time to the main window's first paint (median of 15, ms)"
for program in minimal-window curves; do
    for _ in $(seq 15); do
        "$bin/first-paint" 100 300 000080 10000 -- "$bin/$program" 2>/dev/null
        sleep 0.2
    done >"$work/$program.txt"
    printf '%-16s %7.1f ms   peak RSS %6d KiB\n' "$program" \
        "$(awk '{ print $2 }' "$work/$program.txt" | median)" \
        "$(awk '{ print $4 }' "$work/$program.txt" | median)"
done
awk -v a="$(awk '{ print $2 }' "$work/curves.txt" | median)" \
    -v b="$(awk '{ print $2 }' "$work/minimal-window.txt" | median)" \
    'BEGIN { printf "ratio curves / minimal-window: %.2f\n", a / b }'

echo
echo "## Memory before and after the reference window is first opened (KiB)"
# Starts the program (after the given environment settings) and waits for its main window.
start_curves() { # [NAME=VALUE...]
    env "$@" "$bin/curves" 2>/dev/null &
    app=$!
    pids+=($app)
    for _ in $(seq 100); do
        main=$(window_id "Кривые второго порядка")
        [ -n "$main" ] && break
        sleep 0.1
    done
    sleep 1
}
start_curves
# The program and every process it started (the browser engine's among them), found through
# their parents, so other programs' engines on the machine do not count: "RSS PSS" in KiB.
# PSS shares each page among the processes that map it, so the engine's shared libraries
# count once.
tree_memory() {
    local pid rss=0 pss=0
    for pid in $(ps -e -o pid=,ppid= | awk -v root="$app" '{ parent[$1] = $2 }
            END { for (p in parent) { for (q = p; q in parent && q != root; q = parent[q]);
                                      if (q == root) print p } }'); do
        rss=$((rss + $(awk '/^VmRSS:/ { v = $2 } END { print v + 0 }' "/proc/$pid/status" 2>/dev/null || echo 0)))
        pss=$((pss + $(awk '/^Pss:/ { v = $2 } END { print v + 0 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)))
    done
    echo "$rss $pss"
}
before_peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app/status")
read -r before_rss before_pss <<<"$(tree_memory)"
xdotool windowfocus --sync "$main"
xdotool key F10 && sleep 0.3 && xdotool key Right Down Right Return
sleep 5
after_peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app/status")
read -r after_rss after_pss <<<"$(tree_memory)"
echo "program's peak RSS:            before $before_peak, after $after_peak"
echo "program and its engine's RSS:  before $before_rss, after $after_rss"
echo "program and its engine's PSS:  before $before_pss, after $after_pss"
kill "$app"

echo
echo "## Reference window's PSS, the engine's library private: open, closed, after 20 openings (KiB)"
# A private copy of the engine's library, as on a machine where no other program uses it, so
# that none of its pages is shared with another program's engine.
mkdir -p "$work/engine"
cp /usr/lib/x86_64-linux-gnu/libQt6WebEngineCore.so.6 "$work/engine/"
start_curves LD_LIBRARY_PATH="$work/engine"
for opening in $(seq 20); do
    xdotool windowfocus --sync "$main" key F10 && sleep 0.2 && xdotool key Right Down Right
    for _ in $(seq 2 $(((opening - 1) % 4 + 1))); do xdotool key Down; done
    xdotool key Return
    for _ in $(seq 100); do
        reference=$(window_id "Математическая справка")
        [ -n "$reference" ] && break
        sleep 0.1
    done
    sleep $([ "$opening" -eq 1 ] && echo 4 || echo 0.8)
    [ "$opening" -gt 1 ] || read -r _ open_pss <<<"$(tree_memory)"
    xdotool windowfocus --sync "$reference" key alt+Cyrillic_en
    while [ -n "$(window_id "Математическая справка")" ]; do sleep 0.1; done
    [ "$opening" -gt 1 ] || { sleep 3; read -r _ closed_pss <<<"$(tree_memory)"; }
done
sleep 4
read -r _ after_pss <<<"$(tree_memory)"
echo "open $open_pss, closed $closed_pss, after 20 openings $after_pss"
kill "$app"

echo
echo "## Reference window: creation to document loaded (ms)"
"$bin/time-reference-window" 8 2>/dev/null

echo
echo "## Rules window: reading at start-up and showing, for 1 MiB texts (median of 5, ms)"
"$bin/time-rules-window" 5 2>/dev/null || echo "(over the 200 ms budget)"

echo
echo "## Animation timers' cadence"
"$bin/timer-cadence" 5 2>/dev/null

echo
echo "## Memory over repeated openings of each animation window"
"$bin/window-churn" 100 2>/dev/null

echo
echo "## One tick: models, compositor, window (Google Benchmark)"
"$bin/bench-models" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM|Bench|[A-Za-z])' | grep -v '^-' || true
"$bin/bench-render" --benchmark_min_time=0.2 2>/dev/null | grep -vE '^-|^Run|^[0-9]{4}' || true
QT_QPA_UPDATE_IDLE_TIME=0 "$bin/bench-animation" --benchmark_min_time=0.2 2>/dev/null | grep -vE '^-|^Run|^[0-9]{4}' || true
