// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sheet.h"

#include <QImage>
#include <QSize>

#include <array>

namespace pictures {

// The reference window's diagrams, one per curve, on white, rendered at `pixels`. Each is
// laid out in the pixels in which the window shows it (the circle, shown uniformly enlarged,
// in those of its stored size), so a picture stored at another size and stretched to the
// shown size is the drawing itself: its lengths, and so the curve's focal property, are
// true on screen.
// `labels`, if given, learns where the names are and may leave them off.
QImage circleDiagram(QSize pixels, LabelLayer *labels = nullptr);
QImage ellipseDiagram(QSize pixels, LabelLayer *labels = nullptr);
QImage parabolaDiagram(QSize pixels, LabelLayer *labels = nullptr);
QImage hyperbolaDiagram(QSize pixels, LabelLayer *labels = nullptr);

struct Diagram {
    const char *file; // in the built-in pictures
    QSize stored;
    QSize shown; // what the reference window stretches the stored picture to
    QImage (*draw)(QSize pixels, LabelLayer *labels);
};

// circle, ellipse, parabola, hyperbola.
const std::array<Diagram, 4> &diagrams();

} // namespace pictures
