// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Orbit.h"

#include <QString>

// How the launch window says its numbers: in Russian, with a decimal comma.

// The number with the given decimals: "6 671,0".
QString russianNumber(double value, int decimals);

// A span of flight time to the second: "45 с", "1 ч 30 мин 22 с", "3 сут 4 ч 05 мин".
QString flightDuration(double seconds);

// The kind of a path with the eccentricity and the speed that make it, against the first and
// second cosmic speeds v₁ and v₂ of its height: "эллипс (0 < e < 1, v₁ < v < v₂)".
QString kindWords(const curves::Orbit &orbit);

// The reference document of the path's curve, as the main window's reference menu numbers
// them: 1 circle, 2 ellipse (a fall's segment is an ellipse squeezed flat), 3 parabola,
// 4 hyperbola.
int referenceCurveOf(curves::OrbitKind kind);
