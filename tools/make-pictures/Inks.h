// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace pictures::ink {

// The colours of the curves' drawings, the window's diagrams and the documents' figures alike,
// so that a pupil reading one beside the other finds each object in the same colour.
constexpr QRgb curve = qRgb(20, 60, 170);   // the curve itself, its marked point M
constexpr QRgb focus = qRgb(200, 30, 30);   // foci, the circle's centre
constexpr QRgb radius = qRgb(210, 90, 0);   // focal radii, chords, light rays
constexpr QRgb halfAxis = qRgb(0, 130, 60); // half-axes, the circle's radius
constexpr QRgb guide = qRgb(110, 110, 130); // directrices, asymptotes, tangents, normals
constexpr QRgb frame = qRgb(170, 170, 190); // the hyperbola's main rectangle, dotted
constexpr QRgb axes = qRgb(25, 25, 35);     // coordinate axes and plain labels

} // namespace pictures::ink
