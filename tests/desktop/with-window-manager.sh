#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server of the given size under the given window manager
# ("none" for a bare server), in a desktop session of its own (the window manager reaches its
# settings over the session bus) with a home folder of its own, and ends all of it afterwards.
# Usage: with-window-manager.sh WM WIDTHxHEIGHT COMMAND [ARGS...]
# CURVES_TEST_MONITORS, if set, splits the screen into monitors, as a laptop with a projector
# beside it shows one desktop: "NAME:WxH+X+Y ...", the primary one's name starting with "*".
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
for monitor in ${CURVES_TEST_MONITORS:-}; do
    name=${monitor%%:*} place=${monitor#*:}
    dims=${place%%+*} at=${place#"$dims"}
    width=${dims%x*} height=${dims#*x}
    # The primary monitor shows the server's one output; a physical size of about 96 dpi.
    output=none
    [ "${name#\*}" = "$name" ] || output=screen
    xrandr --setmonitor "$name" "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))$at" \
        "$output" >/dev/null
done

# What the window managers start over the session bus (KDE's shortcut service) reaches
# this display.
dbus-update-activation-environment DISPLAY
case "$wm" in
none) ;;
openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
mutter) mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
metacity) metacity --replace --sm-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
kwin) KWIN_COMPOSE=N kwin_x11 --replace >"$work/wm.log" 2>&1 & pids+=($!) ;;
*) echo "unknown window manager $wm" >&2; exit 2 ;;
esac
# The window manager is there once its check window has stayed the same for a second (KWin
# starts itself over once).
check_window() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true; }
if [ "$wm" != none ]; then
    last="" steady=0
    for _ in $(seq 300); do
        now=$(check_window)
        if [ -n "$now" ] && [ "$now" = "$last" ]; then steady=$((steady + 1)); else steady=0; fi
        last=$now
        [ "$steady" -lt 10 ] || break
        sleep 0.1
    done
    [ "$steady" -ge 10 ] || { cat "$work/wm.log" >&2; exit 1; }
fi

CURVES_TEST_WM="$wm" QT_QPA_PLATFORM=xcb "$@"
