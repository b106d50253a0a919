// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Orbit.h"

#include <optional>
#include <vector>

namespace curves {

// A straight line: a point on it and its unit direction.
struct Line {
    Vector2 point;
    Vector2 direction;
};

// The curve a path flies, in Earth's frame (km, Earth's centre at the origin, which is the
// focus F₁). For an ellipse a and b are its semi-axes and c = ae, the centre O lies at c from
// F₁ away from the perigee and F₂ at 2c; for a hyperbola a is the real semi-axis, c = ae, the
// centre and F₂ lie beyond the perigee; a parabola has its vertex at p/2 from F₁ and its
// directrix at p. The own axes are those of the canonical equations
//   x²/a² + y²/b² = 1,  x²/a² − y²/b² = 1,  y² = 2px:
// x along the major (real) axis from the centre (from the vertex into the parabola's opening).
struct ConicGeometry {
    OrbitKind kind = OrbitKind::Circle;
    double e = 0.0;
    double a = 0.0; // km; infinite for the parabola
    double b = 0.0; // km; infinite for the parabola
    double c = 0.0; // km; infinite for the parabola
    double p = 0.0; // km
    Vector2 focus1;
    std::optional<Vector2> focus2;
    std::optional<Vector2> centre;
    Vector2 vertex;    // the perigee: the vertex next to F₁
    Vector2 majorAxis; // unit, from F₁ towards the perigee
    Vector2 minorAxis; // unit, along the flight at the perigee
    std::vector<Line> directrices;
    std::vector<Line> asymptotes;

    // A point of Earth's frame in the curve's own axes, and back: the other branch of a
    // hyperbola, x = a cosh u, y = b sinh u, is drawn through fromOwnAxes.
    Vector2 toOwnAxes(Vector2 position) const;
    Vector2 fromOwnAxes(Vector2 own) const;
};

// None for a straight flight, which has no curve.
std::optional<ConicGeometry> conicGeometry(const Orbit &orbit);

// The distances that define the curve, from a point of it: to F₁ and F₂ (r₁ + r₂ = 2a on an
// ellipse, |r₁ − r₂| = 2a on a hyperbola), and on a parabola to its directrix (r₁ = d).
struct FocalRadii {
    double r1 = 0.0;
    std::optional<double> r2;
    std::optional<double> toDirectrix;
};
FocalRadii focalRadii(const ConicGeometry &conic, Vector2 position);

} // namespace curves
