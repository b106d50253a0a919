#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures every figure of docs/performance.md on this machine, under a private X server and
# session bus, programs side by side in one run: start-up against a bare window with the same
# texts; the reference window's memory (the program's process tree, the engine's library
# shared with other programs and given private copies) and its openings from key to painted
# document; each animation window's CPU and on-screen intervals, from the X server's damage
# reports; then the rules window, the timers' cadence, repeated openings and the benchmarks.
# Usage: tools/measure/performance.sh [BUILD_DIR [RUNS [PARTS]]]
#   BUILD_DIR configured with -DCURVES_BUILD_MEASURING_TOOLS=ON (a release build is best;
#   default build/); RUNS of each program measurement, interleaved (default 3); PARTS, comma
#   separated, of start-up, reference, helper, animation, rules, timers, churn, benchmarks
#   (default all). ANIMATION_SECONDS (default 20) and ANIMATION_SCREENS (default "1280x1024 1920x1080")
#   set the animation windows' measurement.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-session.sh"
enter_private_session "$0" "$@"
build=$(realpath "${1:-$root/build}")
runs=${2:-3}
parts=${3:-all}
wanted() { [ "$parts" = all ] || [[ ",$parts," == *",$1,"* ]]; }
bin=$build/bin
work=$(mktemp -d)
source "$root/scripts/private-x-server.sh"
end_on_exit "$work"

start_private_x_server "$work"
mkdir -p "$work/home"
export HOME=$work/home
cd "$build/share/curves"
: >"$work/stderr.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# "median (lowest-highest)" of the numbers on standard input, with DECIMALS decimals (default 0).
spread() {
    sort -n | awk -v d="${1:-0}" '{ v[NR] = $1 } END { if (NR == 0) exit
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        f = "%." d "f"; printf f " (" f "-" f ")", m, v[1], v[NR] }'
}

# Starts the program with the given environment assignments and waits for its main window,
# focused: sets `app`.
start_program() {
    env "$@" "$bin/curves" 2>>"$work/stderr.txt" &
    app=$!
    pids+=($app)
    local main=
    for _ in $(seq 100); do
        main=$(window_id "Кривые второго порядка")
        [ -n "$main" ] && break
        sleep 0.1
    done
    sleep 1
    xdotool windowfocus --sync "$main"
}
end_program() { kill "$app" && wait "$app" 2>/dev/null || true; }

# The PSS in MiB of the program and every process it started (the browser engine's among
# them), found through their parents, so other programs' engines on the machine do not
# count. PSS shares each page among the processes that map it.
tree_pids() {
    ps -e -o pid=,ppid= | awk -v root="$app" '{ parent[$1] = $2 }
        END { for (p in parent) { for (q = p; q in parent && q != root; q = parent[q]);
                                  if (q == root) print p } }'
}
tree_pss() {
    local pid pss=0
    for pid in $(tree_pids); do
        pss=$((pss + $(awk '/^Pss:/ { v = $2 } END { print v + 0 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)))
    done
    awk -v k="$pss" 'BEGIN { printf "%.0f", k / 1024 }'
}
# PSS, USS (the pages no other process maps) and anonymous memory in MiB, summed over the
# given processes.
memory_of() {
    local pid
    for pid in "$@"; do cat "/proc/$pid/smaps_rollup" 2>/dev/null || true; done |
        awk '$1 == "Pss:" { p += $2 } $1 == "Private_Clean:" || $1 == "Private_Dirty:" { u += $2 }
             $1 == "Anonymous:" { a += $2 } END { printf "%.1f %.1f %.1f", p / 1024, u / 1024, a / 1024 }'
}

# Milliseconds from the key that opens the circle's reference document until the screen
# stops changing: the document painted.
open_reference() {
    xdotool key F10 && sleep 0.3 && xdotool key Right Down Right && sleep 0.3
    "$bin/screen-damage" 1500 15000 -- xdotool key Return | tail -n 1 | awk '{ print $1 }'
}
close_reference() { xdotool key alt+y && sleep 1.5; }

if wanted start-up; then
    echo "## Start-up: time to the main window's first paint (median of 15, ms)"
    for _ in $(seq 15); do
        for program in minimal-window curves; do
            "$bin/first-paint" 100 300 000080 10000 -- "$bin/$program" 2>>"$work/stderr-$program.txt" |
                awk -v p="$program" '{ print p, $2, $4 }'
            sleep 0.2
        done
    done >"$work/start-up.txt"
    for program in minimal-window curves; do
        printf '%-16s %7.1f ms   peak RSS %6d KiB\n' "$program" \
            "$(awk -v p="$program" '$1 == p { print $2 }' "$work/start-up.txt" | median)" \
            "$(awk -v p="$program" '$1 == p { print $3 }' "$work/start-up.txt" | median)"
    done
    awk -v a="$(awk '$1 == "curves" { print $2 }' "$work/start-up.txt" | median)" \
        -v b="$(awk '$1 == "minimal-window" { print $2 }' "$work/start-up.txt" | median)" \
        'BEGIN { printf "ratio curves / minimal-window: %.2f\n", a / b }'
    cat "$work/stderr-curves.txt" >>"$work/stderr.txt"
fi

if wanted reference; then
    echo
    echo "## Reference window: PSS of the program's process tree (MiB) and openings (ms), median (range) of $runs"
    # Private copies of the engine's library, so that no other program shares its pages.
    engine=$(ldd "$build/lib/curves/curves_webengine.so" | awk '/libQt6WebEngineCore/ { print $3 }')
    mkdir -p "$work/private"
    cp "$engine" "$work/private/"
    for _ in $(seq "$runs"); do
        for sharing in shared private; do
            if [ "$sharing" = private ]; then
                start_program LD_LIBRARY_PATH="$work/private"
            else
                start_program
            fi
            before=$(tree_pss)
            first=$(open_reference)
            sleep 1
            open=$(tree_pss)
            close_reference
            closed=$(tree_pss)
            for _ in $(seq 19); do
                echo "$sharing later $(open_reference)" >>"$work/reference.txt"
                close_reference
            done
            echo "$sharing before $before" "$sharing open $open" "$sharing closed $closed" \
                 "$sharing after-20 $(tree_pss)" "$sharing first $first" | xargs -n 3 >>"$work/reference.txt"
            end_program
        done
    done
    printf '%-34s %-22s %s\n' "" "engine shared" "engine private"
    for row in "before:before opening" "open:open (first opening)" "closed:closed" \
               "after-20:after 20 openings, closed" "first:first opening, key to painted" \
               "later:later openings, key to painted"; do
        printf '%-34s' "${row#*:}"
        for sharing in shared private; do
            printf ' %-22s' "$(awk -v s="$sharing" -v k="${row%%:*}" '$1 == s && $2 == k { print $3 }' "$work/reference.txt" | spread)"
        done
        echo
    done
fi

# Each animation window at factor 1 (1280 x 1024, where the main window's design does not
# fit a twentieth larger) and zoomed by the classroom fit (1.35 at 1920 x 1080), each screen
# on an X server of its own.
animation_part() {
    echo "## Animation windows: CPU while animating (% of one CPU over $seconds s, median (range) of $runs) and on-screen intervals (ms, from the X server's damage reports over 5 s)"
    # The keys that open each window from the main menu (counted up from its last item,
    # "Запуск спутника"), those that set it moving, and its tick in ms (the launch window's
    # is the X server's frame, 60 a second).
    local windows=("Демонстрация|Down Return||25" "Эксперимент|Up Up Up Return|space Tab space|20"
                   "Модели превращения|Up Up Return||15" "Запуск спутника|Up Return|alt+g|17")
    local screen entry title opening moving tick before interval shared_display=$DISPLAY
    local intervals="25 20 15 17"
    ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
    # A floor's CPU over the measuring time, the floor started at the given interval.
    floor_cpu() {
        "$bin/$1" "$2" 2>/dev/null &
        app=$!
        pids+=($app)
        sleep 3
        before=$(ticks)
        sleep "$seconds"
        awk -v t="$(($(ticks) - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { print t / hz / s * 100 }'
        end_program
    }
    for screen in $screens; do
        start_private_x_server "$work" "$screen"
        local server=${pids[-1]}
        for _ in $(seq "$runs"); do
            for entry in "${windows[@]}"; do
                IFS='|' read -r title opening moving tick <<<"$entry"
                start_program
                xdotool key F10 && sleep 0.3 && xdotool key $opening && sleep 1.5
                [ -z "$moving" ] || xdotool key $moving
                sleep 2
                before=$(ticks)
                sleep "$seconds"
                echo "$screen|$title|cpu|$(awk -v t="$(($(ticks) - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { print t / hz / s * 100 }')" >>"$work/animation.txt"
                # Reports less than a millisecond apart belong to one frame.
                "$bin/screen-damage" 5000 5000 | awk -v t="$screen|$title" 'NR > 1 && $1 - last < 1 { next }
                    NR > 1 { print t "|interval|" $1 - last } { last = $1 }' >>"$work/animation.txt"
                end_program
                # The floor right after it, on the same screen at the same interval: a bare
                # Qt window repainting a satellite-sized patch at each tick.
                echo "$screen|$title|floor|$(floor_cpu bare-tick "$tick")" >>"$work/animation.txt"
            done
            # The floor without any toolkit.
            [ "$screen" = "${screens%% *}" ] || continue
            for interval in $intervals; do
                echo "$screen|bare-xcb $interval ms|cpu|$(floor_cpu bare-xcb "$interval")" >>"$work/animation.txt"
            done
        done
        kill "$server" && wait "$server" 2>/dev/null || true
    done
    export DISPLAY=$shared_display
    printf '%-10s %-22s %-22s %-8s %-40s %s\n' "screen" "CPU %" "bare-tick CPU %" "ratio" "interval: median, mean, 95th pct., largest" "window"
    for screen in $screens; do
        for entry in "${windows[@]}"; do
            title=${entry%%|*}
            printf '%-10s %-22s %-22s %-8s %-40s %s\n' "$screen" \
                "$(awk -F'|' -v k="$screen|$title" '$1 "|" $2 == k && $3 == "cpu" { print $4 }' "$work/animation.txt" | spread 2)" \
                "$(awk -F'|' -v k="$screen|$title" '$1 "|" $2 == k && $3 == "floor" { print $4 }' "$work/animation.txt" | spread 2)" \
                "$(awk -F'|' -v k="$screen|$title" '$1 "|" $2 == k { v[$3] = v[$3] " " $4 }
                    END { n = split(v["cpu"], a, " "); split(v["floor"], b, " ")
                          for (i = 1; i <= n; ++i) if (b[i] > 0) print a[i] / b[i] }' "$work/animation.txt" | spread 2)" \
                "$(awk -F'|' -v k="$screen|$title" '$1 "|" $2 == k && $3 == "interval" { print $4 }' "$work/animation.txt" | sort -n |
                    awk '{ v[NR] = $1; s += $1 } END { printf "%.2f, %.2f, %.2f, %.2f (%d)", v[int((NR + 1) / 2)], s / NR, v[int(NR * 0.95)], v[NR], NR }')" \
                "$title"
        done
    done
    for interval in $intervals; do
        printf '%-10s %-22s %-22s %-8s %-40s %s\n' "${screens%% *}" \
            "$(awk -F'|' -v k="${screens%% *}|bare-xcb $interval ms" '$1 "|" $2 == k && $3 == "cpu" { print $4 }' "$work/animation.txt" | spread 2)" \
            "" "" "" "bare-xcb $interval ms"
    done
}
seconds=${ANIMATION_SECONDS:-20}
screens=${ANIMATION_SCREENS:-1280x1024 1920x1080}
! wanted animation || { echo; animation_part; }

if wanted helper; then
    echo
    echo "## The engine's helper program: the program's own against Qt's, reference window open (MiB, median (range) of $runs)"
    engine=$(ldd "$build/lib/curves/curves_webengine.so" | awk '/libQt6WebEngineCore/ { print $3 }')
    mkdir -p "$work/private"
    cp -n "$engine" "$work/private/"
    qt_helper=$(qtpaths6 --query QT_INSTALL_LIBEXECS)/QtWebEngineProcess
    for _ in $(seq "$runs"); do
        for helper in own qt; do
            if [ "$helper" = qt ]; then
                start_program LD_LIBRARY_PATH="$work/private" QTWEBENGINEPROCESS_PATH="$qt_helper"
            else
                start_program LD_LIBRARY_PATH="$work/private"
            fi
            first=$(open_reference)
            sleep 1
            engine_pids=$(tree_pids | grep -vx "$app")
            for state in open closed; do
                [ "$state" = open ] || close_reference
                read -r pss uss anon <<<"$(memory_of $engine_pids)"
                echo "$helper $state-engine-pss $pss" "$helper $state-engine-uss $uss" \
                     "$helper $state-engine-anonymous $anon" "$helper $state-tree-pss $(tree_pss)" | xargs -n 3 >>"$work/helper.txt"
            done
            echo "$helper first $first" >>"$work/helper.txt"
            end_program
        done
    done
    printf '%-38s %-22s %s\n' "" "own helper" "Qt's helper"
    for row in "open-engine-pss:open: engine's processes, PSS" "open-engine-uss:open: engine's processes, USS" \
               "open-engine-anonymous:open: engine's processes, anonymous" "open-tree-pss:open: whole tree, PSS" \
               "closed-engine-pss:closed: engine's processes, PSS" "closed-tree-pss:closed: whole tree, PSS" \
               "first:first opening, key to painted (ms)"; do
        printf '%-38s' "${row#*:}"
        for helper in own qt; do
            printf ' %-22s' "$(awk -v h="$helper" -v k="${row%%:*}" '$1 == h && $2 == k { print $3 }' "$work/helper.txt" | spread 1)"
        done
        echo
    done
fi

if wanted rules; then
    echo
    echo "## Rules window: reading at start-up and showing, for 1 MiB texts (median of 5, ms)"
    "$bin/time-rules-window" 5 2>/dev/null || echo "(over the 200 ms budget)"
fi

if wanted timers; then
    echo
    echo "## Animation timers' cadence (the program's own timer)"
    "$bin/timer-cadence" 5 2>/dev/null
fi

if wanted churn; then
    echo
    echo "## Memory over repeated openings of each animation window"
    "$bin/window-churn" 100 2>/dev/null
fi

if wanted benchmarks; then
    echo
    echo "## One tick: models, compositor, window (Google Benchmark)"
    "$bin/bench-models" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM|Bench|[A-Za-z])' | grep -v '^-' || true
    "$bin/bench-render" --benchmark_min_time=0.2 2>/dev/null | grep -vE '^-|^Run|^[0-9]{4}' || true
    QT_QPA_UPDATE_IDLE_TIME=0 "$bin/bench-animation" --benchmark_min_time=0.2 2>/dev/null | grep -vE '^-|^Run|^[0-9]{4}' || true
fi

echo
echo "## The program's standard error over all of the above ($(grep -c . "$work/stderr.txt" || true) lines)"
sort "$work/stderr.txt" | uniq -c | sort -rn | head -n 10
