#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with CURVES_FULL_DIR, a 64 KiB tmpfs, and CURVES_READONLY_DIR, a read-only
# tmpfs, in a mount namespace of its own: folders that even root cannot write a file into.
# Without root or mount namespaces it runs COMMAND without them.
# Usage: tests/print/with-small-disks.sh COMMAND [ARGS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ] ||
    ! unshare -m --propagation private true 2>/dev/null; then
    exec "$@"
fi
folder=$(mktemp -d)
trap 'rmdir "$folder/full" "$folder/readonly" 2>/dev/null; rmdir "$folder"' EXIT
mkdir "$folder/full" "$folder/readonly"
# shellcheck disable=SC2016 # expanded by the inner shell
unshare -m --propagation private bash -c '
    set -euo pipefail
    folder=$1
    shift
    mount -t tmpfs -o size=64k curves-full "$folder/full"
    mount -t tmpfs -o ro,size=64k curves-readonly "$folder/readonly"
    CURVES_FULL_DIR=$folder/full CURVES_READONLY_DIR=$folder/readonly "$@"' \
    small-disks "$folder" "$@"
