#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with a /tmp of its own, so that whatever it leaves there is known to be its
# own, even while other programs use the real one. Its /tmp is empty but for the KEEP paths
# (everything COMMAND reads there: its program, its files, the files its environment names),
# the session's runtime folder and bus socket and the X sockets, which stay the real ones.
# When COMMAND has ended, LEFT_FILE lists what is left there. (scripts/private-shm.sh does
# the same for /dev/shm.) Needs root and mount namespaces; elsewhere COMMAND runs as it is
# and LEFT_FILE is not written. Exits with COMMAND's status.
# Usage: scripts/private-tmp.sh LEFT_FILE [KEEP...] -- COMMAND [ARGS...]
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
        while [ "$1" != -- ]; do shift; done
        shift
        exec "$@"
    fi
    exec unshare -m "$0" --inside "$@"
fi
shift
left=$1
shift
keep=()
while [ "$1" != -- ]; do
    keep+=("$(realpath "$1")")
    shift
done
shift
keep+=(/tmp/.X11-unix)
[ -z "${XDG_RUNTIME_DIR:-}" ] || keep+=("$XDG_RUNTIME_DIR")
bus=${DBUS_SESSION_BUS_ADDRESS:-}
[[ $bus != unix:path=* ]] || { bus=${bus#unix:path=}; keep+=("${bus%%,*}"); }

# The list and the real /tmp stay reachable through descriptors while the new one is filled in.
exec 8>"$left" 9</tmp
mount -t tmpfs -o mode=1777 curves-private-tmp /tmp
kept=()
for path in "${keep[@]}"; do
    [[ $path == /tmp/* && -e /proc/self/fd/9/${path#/tmp/} ]] || continue
    if [ -d "/proc/self/fd/9/${path#/tmp/}" ]; then mkdir -p "$path"; else
        mkdir -p "$(dirname "$path")"
        : >"$path"
    fi
    # Not canonicalized: the descriptor's name is /tmp, which now is the new one.
    mount --bind --no-canonicalize "/proc/self/fd/9/${path#/tmp/}" "$path"
    kept+=("$path")
done
exec 9<&-

"$@" &
child=$!
trap 'kill -TERM "$child" 2>/dev/null || true' TERM INT HUP
status=0
while :; do
    wait "$child" && status=0 || status=$?
    kill -0 "$child" 2>/dev/null || break
done

# Everything but the kept paths, what is in them and the folders made to hold them.
find /tmp -mindepth 1 | while read -r found; do
    for path in "${kept[@]}"; do
        [[ $path == "$found" || $path == "$found"/* || $found == "$path"/* ]] && continue 2
    done
    echo "$found"
done >&8
exit "$status"
