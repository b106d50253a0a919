// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ConicGeometry.h"
#include "Orbit.h"

#include <QString>

namespace curves {

// How the launch window says its numbers: in Russian, with a decimal comma.

// The number with the given decimals: "6 671,0".
QString russianNumber(double value, int decimals);

// A span of flight time to the second: "45 с", "1 ч 30 мин 22 с", "3 сут 4 ч 05 мин".
QString flightDuration(double seconds);

// A height over Earth's surface from a distance from its centre: "300,0 км"; below the surface
// only when the number shown is below zero: "-12,5 км (под поверхностью Земли)".
QString heightText(double radiusKm);

// The eccentricity with as many decimals as make it agree with the kind: at least four, and
// more until an ellipse's is neither "0" nor "1" and a hyperbola's not "1".
QString eccentricityText(const curves::Orbit &orbit);

// Beyond the Moon's distance Earth's gravity alone no longer decides a path: the words that say
// so for a closed path whose apogee lies there, else nothing.
QString beyondTheMoonRemark(const curves::Orbit &orbit);

// The canonical equation of the curve in its own axes, in thousands of km:
// "x²/10,35² + y²/9,69² = 1", "x²/7,23² − y²/11,40² = 1", "y² = 2·13,34·x", "x² + y² = 6,67²".
QString canonicalEquation(const curves::ConicGeometry &conic);

// The sign of a path's energy per kilogram with the kind it gives.
QString energyWords(const curves::Orbit &orbit);

// The kind of a path with the eccentricity and the speed that make it, against the first and
// second cosmic speeds v₁ and v₂ of its height: "эллипс (0 < e < 1, v₁ < v < v₂)".
QString kindWords(const curves::Orbit &orbit);

// A kept path's label: its speed and its kind, "9,0 км/с — эллипс", "7,73 км/с — окружность".
QString keptPathLabel(const curves::Orbit &orbit);

// The reference document of the path's curve, as the main window's reference menu numbers
// them: 1 circle, 2 ellipse (a fall's segment is an ellipse squeezed flat), 3 parabola,
// 4 hyperbola.
int referenceCurveOf(curves::OrbitKind kind);

} // namespace curves
