#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The strip the Debian package is made with: besides the symbols, drop the compiler's
# version notes, as Debian's own packaging tools do.
exec strip --remove-section=.comment --remove-section=.note "$@"
