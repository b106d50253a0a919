// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Point.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace curves {

// What the three animation windows share besides their compositor.

// The model's position as a compositor point.
QPoint pixelPoint(Point position);

// Starts the window's periodic timer; each tick runs `tick` as a guarded event handler.
// Precise, so that the designed 25, 20 and 15 ms are kept rather than rounded to coarse slots.
void startTicking(QTimer &timer, int intervalMs, QWidget *window, std::function<void()> tick);

// A caption of the kind the demonstration and the experiment explain their paths with:
// word-wrapped white Times New Roman, 19 pixels, hidden until a move shows it.
QLabel *addHiddenCaption(QWidget *parent, const char *name, const QRect &place, const char *text);

} // namespace curves
