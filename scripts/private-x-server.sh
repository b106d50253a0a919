# Sourced by scripts that need a display of their own: starts Xvfb on a free display number,
# exports DISPLAY, and adds the server to the caller's `pids` array, which its exit trap ends.
# Usage: start_private_x_server WORK_DIR
start_private_x_server() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
}
