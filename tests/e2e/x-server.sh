#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The private X server keeps its state when its last client leaves: a server that resets
# then refuses a program started in that moment. The pointer shows it: a reset puts it back
# in the middle of the screen.
set -euo pipefail
work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/private-x-server.sh"
end_on_exit "$work"
start_private_x_server "$work"

xdotool mousemove 10 10
sleep 0.3
where=$(xdotool getmouselocation)
if [ "${where%% screen*}" != "x:10 y:10" ]; then
    echo "FAIL: the pointer is at \"$where\" after its client left: the server reset" >&2
    exit 1
fi
echo "ok: the server keeps its state when its last client leaves"
