# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that start the program or the tests.
#   in_private_session COMMAND [ARGS...]
#       runs COMMAND in a desktop session of its own, as a logged-in user has one: a
#       session bus (dbus-run-session), a private XDG_RUNTIME_DIR and an empty home folder,
#       so nothing it starts (the bus's own services included) goes looking for a bus or
#       writes into the caller's home. When COMMAND ends, so does every process the session
#       started, and its folders go. Returns COMMAND's status.
#   enter_private_session SCRIPT [ARGS...]
#       first thing in a script: runs SCRIPT again in such a session and exits with its
#       status; returns at once when already inside one.
#   processes_with VAR=VALUE
#       the processes whose environment holds that assignment, which they pass on to
#       everything they start, and the processes below them: how a run's processes are
#       found, after their parent is gone too.

processes_with() {
    local entry pid line stat up
    local -A parent=() marked=()
    for entry in /proc/[0-9]*/environ; do
        pid=${entry#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
        # Read by the shell itself: a helper program would find itself.
        read -r stat 2>/dev/null <"/proc/$pid/stat" || continue
        stat=${stat##*) }
        read -r _ up _ <<<"$stat"
        parent[$pid]=$up
        while IFS= read -r -d '' line; do
            [ "$line" != "$1" ] || { marked[$pid]=1; break; }
        done 2>/dev/null <"$entry" || true
    done
    # Below a marked process too: the browser engine's helpers write their titles over the
    # memory their environment was in.
    for pid in "${!parent[@]}"; do
        up=$pid
        while [ -n "$up" ] && [ -z "${marked[$up]:-}" ]; do up=${parent[$up]:-}; done
        [ -z "$up" ] || echo "$pid"
    done
}

in_private_session() {
    local runtime home status=0 left
    runtime=$(mktemp -d)
    home=$(mktemp -d)
    chmod 700 "$runtime" "$home"
    # The XDG folders inside it too: some libraries (Mesa's shader cache) look the user's
    # home up in the password database rather than in HOME.
    CURVES_SESSION=$runtime XDG_RUNTIME_DIR=$runtime HOME=$home XDG_CONFIG_HOME=$home/.config \
        XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
        XDG_STATE_HOME=$home/.local/state dbus-run-session -- "$@" || status=$?
    for _ in $(seq 20); do
        left=$(processes_with "CURVES_SESSION=$runtime")
        [ -n "$left" ] || break
        sleep 0.1
    done
    if [ -n "$left" ]; then
        echo "ending what the session left running: $(ps -o comm= -p "${left//$'\n'/,}" | tr '\n' ' ')" >&2
        kill $left 2>/dev/null || true
    fi
    rm -rf "$runtime" "$home"
    return "$status"
}

enter_private_session() {
    [ -z "${CURVES_SESSION:-}" ] || return 0
    local status=0
    in_private_session bash "$@" || status=$?
    exit "$status"
}
