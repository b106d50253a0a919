// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConicGeometry.h"

#include <cmath>
#include <limits>

namespace curves {

namespace {

// Turns an Orbit into the geometry of its conic, with Earth's centre as origin and first focus.
// conicGeometry fills in axes, foci and lines according to the kind, and focalRadii measures a
// point against the result. The two own-axes conversions undo each other; they branch on the
// parabola first because it has no centre to dereference.
double dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

Vector2 along(Vector2 direction, double k)
{
    return {direction.x * k, direction.y * k};
}

Vector2 minus(Vector2 a, Vector2 b)
{
    return {a.x - b.x, a.y - b.y};
}

} // namespace

Vector2 ConicGeometry::toOwnAxes(Vector2 position) const
{
    if (kind == OrbitKind::Parabola) {
        const Vector2 d = minus(position, vertex);
        // majorAxis points at the perigee but the parabola opens the other way, hence the minus
        // sign, which fromOwnAxes repeats.
        return {-dot(d, majorAxis), dot(d, minorAxis)};
    }
    const Vector2 d = minus(position, *centre);
    return {dot(d, majorAxis), dot(d, minorAxis)};
}

Vector2 ConicGeometry::fromOwnAxes(Vector2 own) const
{
    if (kind == OrbitKind::Parabola)
        return {vertex.x - own.x * majorAxis.x + own.y * minorAxis.x,
                vertex.y - own.x * majorAxis.y + own.y * minorAxis.y};
    return {centre->x + own.x * majorAxis.x + own.y * minorAxis.x,
            centre->y + own.x * majorAxis.y + own.y * minorAxis.y};
}

std::optional<ConicGeometry> conicGeometry(const Orbit &orbit)
{
    if (orbit.kind() == OrbitKind::Fall)
        return std::nullopt;
    ConicGeometry g;
    g.kind = orbit.kind();
    g.e = orbit.eccentricity();
    g.p = orbit.semiLatusRectum();
    g.majorAxis = orbit.towardsPerigee();
    g.minorAxis = orbit.alongAtPerigee();
    g.vertex = along(g.majorAxis, orbit.perigeeRadius());
    if (g.kind == OrbitKind::Parabola) {
        g.a = g.b = g.c = std::numeric_limits<double>::infinity();
        g.directrices.push_back({along(g.majorAxis, g.p), g.minorAxis});
        return g;
    }
    g.a = orbit.semiMajorAxis();
    // b² = ap for both curves, without the cancellation of a²|1 − e²| near e = 1.
    g.b = g.kind == OrbitKind::Circle ? g.a : std::sqrt(g.a * g.p);
    g.c = g.a * g.e;
    // The centre lies beyond the perigee for a hyperbola and behind F₁ for an ellipse: with a =
    // 10000 and e = 0.2, c = 2000, so the centre is at −2000 and F₂ at −4000 along majorAxis.
    const double side = g.kind == OrbitKind::Hyperbola ? 1.0 : -1.0;
    g.centre = along(g.majorAxis, side * g.c);
    g.focus2 = along(g.majorAxis, 2.0 * side * g.c);
    // A circle must leave before a / e, since its e is 0.
    if (g.kind == OrbitKind::Circle)
        return g;
    // The directrices stand a/e either side of the centre; in the ellipse above, at −52000 and
    // 48000.
    for (const double k : {-1.0, 1.0})
        g.directrices.push_back({along(g.majorAxis, side * g.c + k * g.a / g.e), g.minorAxis});
    // As a² + b² = c² on a hyperbola, dividing by c makes the directions unit vectors.
    if (g.kind == OrbitKind::Hyperbola)
        for (const double k : {-1.0, 1.0})
            g.asymptotes.push_back({*g.centre,
                                    {(g.a * g.majorAxis.x + k * g.b * g.minorAxis.x) / g.c,
                                     (g.a * g.majorAxis.y + k * g.b * g.minorAxis.y) / g.c}});
    return g;
}

FocalRadii focalRadii(const ConicGeometry &conic, Vector2 position)
{
    FocalRadii radii;
    radii.r1 = length(minus(position, conic.focus1));
    if (conic.focus2)
        radii.r2 = length(minus(position, *conic.focus2));
    // The directrix is perpendicular to majorAxis at p, so the vertex, at p/2, gives p/2, equal to
    // its r1.
    if (conic.kind == OrbitKind::Parabola)
        radii.toDirectrix = std::abs(conic.p - dot(position, conic.majorAxis));
    return radii;
}

} // namespace curves
