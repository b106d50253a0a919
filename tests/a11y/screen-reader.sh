#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program as on a Russian desktop with a screen reader on: a private X server of
# 1024x600, a session of its own (bus, runtime folder, fresh home) in which at-spi2-core starts the
# accessibility bus on demand, then reads and works every window through AT-SPI
# (screen_reader.py). Ends everything it started, the bus services included.
# Usage: screen-reader.sh PROGRAM DATA_DIR
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/private-session.sh"
source "$scripts/private-x-server.sh"

program=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
mkdir -p "$work/run"
cp -r "$data"/. "$work/run/"
end_on_exit "$work"
# The smallest screen the program is made for, where the windows' scroll bars show too.
start_private_x_server "$work" 1024x600 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE \
    DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# A pupil's Russian desktop, whatever locales the machine has made: the test's own.
mkdir "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
export LOCPATH=$work/locale
unset LC_ALL LANGUAGE
# A session of its own even inside another test session: the accessibility bus must be this
# test's alone.
LANG=ru_RU.UTF-8 GSETTINGS_BACKEND=memory in_private_session \
    /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$program" "$work/run"
