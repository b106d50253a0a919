// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"

#include <QPainter>
#include <QString>

namespace curves::overlays {

// The label font at the style's size.
QFont labelFont(const OverlayStyle &style);

// A label with its top left a little off `at`, in the given ink, on a faint backing so that it
// reads over paths and stars alike.
void drawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &ink,
               const OverlayStyle &style);

// A label centred on `at`.
void drawCentredLabel(QPainter &painter, QPointF at, const QString &text, const QColor &ink,
                      const OverlayStyle &style);

// A short list of lines from the top left of `at`; returns the height it took.
double drawLines(QPainter &painter, QPointF at, const QStringList &lines, const QColor &ink,
                 const OverlayStyle &style);

} // namespace curves::overlays
