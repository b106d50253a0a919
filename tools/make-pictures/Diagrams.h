#pragma once

#include <QImage>

namespace pictures {

// The reference window's diagrams, one per curve, on white.
QImage circleDiagram();    // 128 x 128
QImage ellipseDiagram();   // 341 x 272
QImage parabolaDiagram();  // 300 x 250
QImage hyperbolaDiagram(); // 300 x 300

} // namespace pictures
