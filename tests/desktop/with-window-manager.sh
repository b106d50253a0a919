#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server of the given size under the given window manager
# ("none" for a bare server), in a desktop session of its own (the window manager reaches its
# settings over the session bus) with a home folder of its own, and ends all of it afterwards.
# Usage: with-window-manager.sh WM WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/private-session.sh"
enter_private_session "$0" "$@"
wm=$1
size=$2
shift 2
work=$(mktemp -d)

source "$(dirname "$0")/../../scripts/private-x-server.sh"
end_on_exit "$work"
start_private_x_server "$work" "$size"
setxkbmap us

case "$wm" in
none) ;;
openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
*) echo "unknown window manager $wm" >&2; exit 2 ;;
esac
if [ "$wm" != none ]; then
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { cat "$work/wm.log" >&2; exit 1; }
fi

CURVES_TEST_WM="$wm" QT_QPA_PLATFORM=xcb "$@"
