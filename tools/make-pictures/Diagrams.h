// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <array>

namespace pictures {

// The reference window's diagrams, one per curve, on white, rendered at `pixels`. Each is
// laid out in the pixels in which the window shows it (the circle, shown uniformly enlarged,
// in those of its stored size), so a picture stored at another size and stretched to the
// shown size is the drawing itself: its lengths, and so the curve's focal property, are
// true on screen.
QImage circleDiagram(QSize pixels);
QImage ellipseDiagram(QSize pixels);
QImage parabolaDiagram(QSize pixels);
QImage hyperbolaDiagram(QSize pixels);

struct Diagram {
    const char *file; // in the built-in pictures
    QSize stored;
    QSize shown; // what the reference window stretches the stored picture to
    QImage (*draw)(QSize pixels);
};

// circle, ellipse, parabola, hyperbola.
const std::array<Diagram, 4> &diagrams();

} // namespace pictures
