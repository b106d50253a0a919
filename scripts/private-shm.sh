#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND in a mount namespace of its own whose /dev/shm is
#   empty     an empty tmpfs;
#   full      a 256 KiB tmpfs filled up, as a small container or a full machine gives it;
#   readonly  a 256 KiB tmpfs mounted read-only;
#   FOLDER    that folder (an absolute path), so that what COMMAND leaves there can be
#             listed after it has ended.
# With --readonly-tmp DIR, DIR becomes a read-only tmpfs as well: then neither /dev/shm nor
# that temporary folder can serve. Needs root and mount namespaces; without them it runs
# nothing and exits 77 (ctest counts it as skipped).
# Usage: scripts/private-shm.sh [--readonly-tmp DIR] empty|full|readonly|FOLDER COMMAND [ARGS...]
set -euo pipefail
readonly_tmp=
if [ "${1:-}" = --readonly-tmp ]; then
    readonly_tmp=$2
    shift 2
fi
mode=$1
shift
case $mode in empty | full | readonly | /*) ;; *)
    echo "private-shm.sh: unknown mode $mode" >&2
    exit 2
    ;;
esac
if [ "$(id -u)" -ne 0 ] ||
    ! unshare -m --propagation private mount -t tmpfs -o size=64k tmpfs /dev/shm 2>/dev/null; then
    echo "skipped: a private /dev/shm needs root and mount namespaces" >&2
    exit 77
fi
exec unshare -m --propagation private bash -c '
    set -euo pipefail
    mode=$1 readonly_tmp=$2
    shift 2
    case $mode in
        /*) mount --bind "$mode" /dev/shm ;;
        empty) mount -t tmpfs -o mode=1777 curves-private-shm /dev/shm ;;
        *) mount -t tmpfs -o mode=1777,size=256k curves-private-shm /dev/shm ;;
    esac
    case $mode in
        full) dd if=/dev/zero of=/dev/shm/filler bs=4k 2>/dev/null || true ;;
        readonly) mount -o remount,ro /dev/shm ;;
    esac
    [ -z "$readonly_tmp" ] || mount -t tmpfs -o ro,size=1m curves-private-tmp "$readonly_tmp"
    exec "$@"' private-shm "$mode" "$readonly_tmp" "$@"
