// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace curves::platform {

// The key code (X11 and evdev numbering, as native scan codes come) of the key that carries a
// Cyrillic letter on the standard Russian layout; 0 for any other character.
quint32 russianLayoutKeyCode(QChar letter);

// The button of `window` whose accelerator letter ("&Назад") lies on the physical key that
// `event` pressed together with Alt, whichever keyboard layout is active; nullptr if none.
QAbstractButton *buttonOnPhysicalKey(QWidget *window, const QKeyEvent &event);

} // namespace curves::platform
