// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Look.h"

#include <QLabel>

namespace curves::platform {

enum class Wrap { None, Words };

// A text control at client coordinates; its accessible name is its text. It grows where its
// text needs more room than designed (a wrapped one only downward).
QLabel *addLabel(QWidget *client, const QString &name, const QRect &place, const QString &text,
                 const QFont &font, TColor colour, Wrap wrap);

// Grows a label to its text as addLabel does: a wrapped one only downward.
void growToText(QLabel *label);

} // namespace curves::platform
