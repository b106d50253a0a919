#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A CUPS filter that hands the job's PDF on as it came: the test's queue keeps what Qt sent.
# Called by cupsd as FILTER JOB USER TITLE COPIES OPTIONS [FILE].
exec cat "${6:--}"
