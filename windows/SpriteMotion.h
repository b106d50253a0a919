// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Point.h"
#include "SpriteCompositor.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// What the three animation windows share: their timer, the pictures built into them, and
// the drawing of one move of the satellite.

// The model's position as a compositor point.
QPoint pixelPoint(curves::Point position);

// The drawing steps of one move, in their order: the saved patch back at the old position,
// then the new patch saved and the satellite drawn there.
void drawMove(curves::SpriteCompositor &compositor, curves::Point oldPos, curves::Point newPos);

// Starts the window's periodic timer; each tick runs `tick` as a guarded event handler.
// Precise, so that the designed 25, 20 and 15 ms are kept rather than rounded to coarse slots.
void startTicking(QTimer &timer, int intervalMs, QWidget *window, std::function<void()> tick);

// A bitmap from the program's resources, ready to paint: converted once, so that repainting
// a sprite-sized patch of it converts nothing.
QImage builtInBitmap(const QString &resourcePath);

// A caption of the kind the demonstration and the experiment explain their paths with:
// word-wrapped white Times New Roman, 19 pixels, hidden until a move shows it.
QLabel *addHiddenCaption(QWidget *parent, const char *name, const QRect &place, const char *text);
