# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need a display of their own.
#   end_on_exit WORK_DIR         at exit, ends every process in `pids` and removes WORK_DIR
#   start_private_x_server WORK_DIR [WIDTHxHEIGHT]
#                                starts Xvfb (1280x1024 unless told) on a free display
#                                number, exports DISPLAY (and a UTF-8 locale if there is
#                                none) and adds the server to `pids`; fails unless the
#                                server keeps its state when its last client leaves
#   window_id TITLE              the id of a visible window with exactly this title, or
#                                nothing; callers poll, since a search ends on an X error
#                                when another window goes while it runs
pids=()

end_on_exit() {
    private_work=$1
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
          wait 2>/dev/null || true
          rm -rf "$private_work"' EXIT
}

start_private_x_server() {
    local work=$1 size=${2:-1280x1024}
    # A desktop session has a UTF-8 locale; a bare root shell may have none, and then the
    # program's window titles reach X tools in a form their Cyrillic patterns do not match.
    [ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
    # -noreset: by default the server resets when its last client leaves, and a program
    # started in that moment cannot connect (Qt then aborts).
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    # A server that resets when its last client leaves refuses a program started in that
    # moment, and scripts start the program more than once. A reset puts the pointer back
    # in the middle of the screen.
    local where
    xdotool mousemove 10 10
    sleep 0.3
    where=$(xdotool getmouselocation)
    if [ "${where%% screen*}" != "x:10 y:10" ]; then
        echo "the X server reset when its last client left (the pointer is at \"$where\")" >&2
        return 1
    fi
}

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
