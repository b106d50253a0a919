#pragma once

#include "Look.h"

#include <QLabel>

namespace curves::platform {

enum class Wrap { None, Words };

// A text control at client coordinates; its accessible name is its text. An unwrapped label
// grows to fit its text, as a designed auto-sized label does.
QLabel *addLabel(QWidget *client, const QString &name, const QRect &place, const QString &text,
                 const QFont &font, TColor colour, Wrap wrap);

} // namespace curves::platform
