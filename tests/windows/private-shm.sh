#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with /dev/shm replaced, in a private mount namespace, by a 256 KiB tmpfs that
# is either filled up or read-only: what a small container or a full machine gives the program.
# Needs root (or the right to make mount namespaces); exits 77, counted as skipped, without it.
# Usage: private-shm.sh full|readonly COMMAND [ARGS...]
set -euo pipefail
mode=$1
shift
if [ "$(id -u)" -ne 0 ] ||
    ! unshare -m --propagation private mount -t tmpfs -o size=64k tmpfs /dev/shm 2>/dev/null; then
    echo "skipped: making a private mount namespace for /dev/shm is not permitted here"
    exit 77
fi
exec unshare -m --propagation private bash -c '
    set -euo pipefail
    mode=$1
    shift
    mount -t tmpfs -o size=256k tmpfs /dev/shm
    case $mode in
        full) dd if=/dev/zero of=/dev/shm/filler bs=4k 2>/dev/null || true ;;
        readonly) mount -o remount,ro /dev/shm ;;
        *) echo "unknown mode $mode" >&2; exit 2 ;;
    esac
    df -h /dev/shm | tail -n 1
    exec "$@"' private-shm "$mode" "$@"
