// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConicGeometry.h"
#include "Integration.h"
#include "LaunchModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace curves;
using oracle::GM;
using oracle::R;

namespace {

// A launch and the curve it must give: km/s, km and degrees above the horizontal. For a parabola
// the speed field is not used, see ConicOf::speed().
struct Launch {
    double speed;
    double height;
    double angle;
    OrbitKind kind;
};

// GoogleTest finds this by the type of its argument and uses it to describe the parameter of a
// failing test, so it has to stay in the same namespace as Launch.
void PrintTo(const Launch &l, std::ostream *out)
{
    *out << l.speed << " km/s at " << l.height << " km, " << l.angle << " deg";
}

// The 5 km/s launch is slower than the circular 7.73 km/s, so it starts at the apogee and its
// perigee lies on the other side of Earth; at 9 km/s the launch point is the perigee itself. The
// angled launches turn the axis away from the vertical.
const Launch launches[] = {
    {9.0, 300.0, 0.0, OrbitKind::Ellipse},    {5.0, 300.0, 0.0, OrbitKind::Ellipse},
    {8.5, 1000.0, 25.0, OrbitKind::Ellipse},  {10.8, 300.0, -15.0, OrbitKind::Ellipse},
    {13.0, 300.0, 0.0, OrbitKind::Hyperbola}, {12.0, 500.0, 40.0, OrbitKind::Hyperbola},
    {0.0, 0.0, 0.0, OrbitKind::Parabola},     {0.0, 0.0, 60.0, OrbitKind::Parabola},
};

// The conic's numbers worked out here from the launch: a = 1/|2/r − v²/GM|, p = h²/GM and the
// eccentricity vector ((v² − GM/r) r⃗ − (r⃗·v⃗) v⃗)/GM.
struct Expected {
    double a;
    double p;
    double e;
    Vector2 towardsPerigee;
};

// The launch point is (0, r), straight above Earth's centre, so r⃗·v⃗ is r·vy and the x part of
// the vector has only the second term. At 9 km/s from 300 km, level: GM/r = 59.75, and e = (81 −
// 59.75) · 6671 / 398600 = 0.356, pointing up. The direction is divided by e, so a circular launch
// must not be passed in.
Expected expected(double speed, double height, double degrees)
{
    const double r = R + height;
    const double t = degrees * M_PI / 180;
    const double vx = speed * std::cos(t);
    const double vy = speed * std::sin(t);
    const double radial = r * vy;
    const Vector2 ev{-radial * vx / GM, ((speed * speed - GM / r) * r - radial * vy) / GM};
    const double e = std::hypot(ev.x, ev.y);
    // The absolute value serves the hyperbola, where v²/GM exceeds 2/r. For a parabola the two are
    // equal up to rounding and this a has no meaning; the test returns before using it.
    return {1.0 / std::abs(2.0 / r - speed * speed / GM),
            r * r * vx * vx / GM,
            e,
            {ev.x / e, ev.y / e}};
}

// Runs each check below once for every launch in the table.
class ConicOf : public ::testing::TestWithParam<Launch> {
protected:
    // The escape speed is computed, not written in the table, because a rounded number would give
    // a long ellipse or a hyperbola instead of a parabola.
    double speed() const
    {
        const Launch &l = GetParam();
        return l.kind == OrbitKind::Parabola ? Orbit::escapeSpeed(l.height) : l.speed;
    }
};

TEST_P(ConicOf, HasItsFociCentreAndDirectricesWhereTheLaunchPutsThem)
{
    const Launch &l = GetParam();
    const Orbit orbit(speed(), l.height, l.angle);
    const auto conic = conicGeometry(orbit);
    ASSERT_TRUE(conic);
    ASSERT_EQ(conic->kind, l.kind);
    const Expected x = expected(speed(), l.height, l.angle);
    EXPECT_NEAR(conic->p, x.p, 1e-9 * x.p);
    EXPECT_NEAR(conic->majorAxis.x, x.towardsPerigee.x, 1e-9);
    EXPECT_NEAR(conic->majorAxis.y, x.towardsPerigee.y, 1e-9);
    // Positions are measured from Earth's centre, which is a focus, so the length of the vertex is
    // the perigee distance p/(1 + e).
    EXPECT_NEAR(length(conic->vertex), x.p / (1 + x.e), 1e-9 * x.p);
    if (l.kind == OrbitKind::Parabola) {
        // The directrix across the vertex from the focus, at p from it.
        ASSERT_EQ(conic->directrices.size(), 1u);
        EXPECT_NEAR(length(conic->directrices[0].point), x.p, 1e-9 * x.p);
        EXPECT_FALSE(conic->focus2);
        // A parabola has no centre, no second focus and no finite a, so nothing below applies to
        // it.
        return;
    }
    EXPECT_NEAR(conic->a, x.a, 1e-9 * x.a);
    EXPECT_NEAR(conic->e, x.e, 1e-12);
    const double c = x.a * x.e;
    // F₂ at 2c from Earth's centre along the axis: towards the apogee on an ellipse, beyond the
    // perigee on a hyperbola; the centre halfway.
    const double side = l.kind == OrbitKind::Hyperbola ? 1.0 : -1.0;
    // For the 9 km/s launch a = 10,353 km and c = 3,682 km: the perigee is up, so F₂ lies 7,363 km
    // below Earth's centre and the centre of the ellipse half as far.
    EXPECT_NEAR(conic->focus2->x, side * 2 * c * x.towardsPerigee.x, 1e-9 * c);
    EXPECT_NEAR(conic->focus2->y, side * 2 * c * x.towardsPerigee.y, 1e-9 * c);
    EXPECT_NEAR(conic->centre->x, side * c * x.towardsPerigee.x, 1e-9 * c);
    EXPECT_NEAR(conic->centre->y, side * c * x.towardsPerigee.y, 1e-9 * c);
    // b² = ap holds for both kinds, as p is a(1 − e²) on an ellipse and a(e² − 1) on a hyperbola.
    EXPECT_NEAR(conic->b * conic->b, x.a * x.p, 1e-9 * x.a * x.p);
    // Directrices across the axis at a/e either side of the centre.
    ASSERT_EQ(conic->directrices.size(), 2u);
    for (const Line &d : conic->directrices) {
        const Vector2 fromCentre{d.point.x - conic->centre->x, d.point.y - conic->centre->y};
        // This also requires the line's point to be the one on the axis: any other point of the
        // same directrix is farther from the centre.
        EXPECT_NEAR(length(fromCentre), x.a / x.e, 1e-9 * x.a);
        EXPECT_NEAR(d.direction.x * x.towardsPerigee.x + d.direction.y * x.towardsPerigee.y, 0.0,
                    1e-12);
    }
    EXPECT_EQ(conic->asymptotes.size(), l.kind == OrbitKind::Hyperbola ? 2u : 0u);
}

// Over the flight, at every tick: the definitions of the curve hold for the body.
TEST_P(ConicOf, TheBodyKeepsTheCurvesDefinitionAtEveryTick)
{
    const Launch &l = GetParam();
    const Orbit orbit(speed(), l.height, l.angle);
    const ConicGeometry conic = *conicGeometry(orbit);
    // A closed orbit is followed for one period, unless flightEnd gives a moment, which then takes
    // its place. The 5 km/s launch has its perigee 1,765 km from Earth's centre, far below the
    // surface, so a whole period of it would not be a real flight.
    double span = orbit.period().value_or(0.0);
    if (const auto end = flightEnd(orbit))
        span = *end;
    for (int i = 0; i <= 200; ++i) {
        const Vector2 at = orbit.at(span * i / 200).position;
        const FocalRadii radii = focalRadii(conic, at);
        // In the own axes the origin is the centre of an ellipse or a hyperbola but the vertex of
        // a parabola, which is why the equations below take their standard forms.
        const Vector2 own = conic.toOwnAxes(at);
        switch (l.kind) {
        case OrbitKind::Ellipse:
            EXPECT_NEAR(radii.r1 + *radii.r2, 2 * conic.a, 1e-9 * 2 * conic.a) << i;
            EXPECT_NEAR(own.x * own.x / (conic.a * conic.a) + own.y * own.y / (conic.b * conic.b),
                        1.0, 1e-9)
                << i;
            break;
        case OrbitKind::Hyperbola:
            EXPECT_NEAR(std::abs(radii.r1 - *radii.r2), 2 * conic.a, 1e-9 * 2 * conic.a) << i;
            // The two squares grow together along the branch while their difference stays 1, so
            // the allowed error grows with them.
            EXPECT_NEAR(own.x * own.x / (conic.a * conic.a) - own.y * own.y / (conic.b * conic.b),
                        1.0, 1e-9 * own.x * own.x / (conic.a * conic.a))
                << i;
            EXPECT_LT(own.x, 0.0) << "the branch around Earth's focus";
            break;
        default:
            EXPECT_NEAR(radii.r1, *radii.toDirectrix, 1e-9 * radii.r1) << i;
            // The added 1e-6 keeps the tolerance above zero at the vertex, where y is 0.
            EXPECT_NEAR(own.y * own.y, 2 * conic.p * own.x, 1e-9 * own.y * own.y + 1e-6) << i;
            break;
        }
    }
}

// Eight launches and two tests make sixteen runs.
INSTANTIATE_TEST_SUITE_P(Launches, ConicOf, ::testing::ValuesIn(launches));

TEST(ConicGeometry, AHyperbolaLeavesAlongAnAsymptote)
{
    const Orbit orbit(12.0, 500.0, 40.0);
    const ConicGeometry conic = *conicGeometry(orbit);
    // After 1e9 s the body is so far out that its velocity is all but parallel to the asymptote.
    const OrbitState far = orbit.at(1e9);
    const Vector2 heading{far.velocity.x / far.speed(), far.velocity.y / far.speed()};
    // The cross product of two unit vectors is the sine of the angle between them, at most 1 in
    // size. Its absolute value ignores which way along the line the asymptote's direction points,
    // and the smaller of the two results picks the asymptote the body follows.
    double best = 1.0;
    for (const Line &asymptote : conic.asymptotes)
        best = std::min(
            best, std::abs(heading.x * asymptote.direction.y - heading.y * asymptote.direction.x));
    EXPECT_LT(best, 1e-6);
}

// The branch a hyperbolic flight does not take, drawn from the own axes, is a hyperbola with
// the same foci: |r₁ − r₂| = 2a there too, nearer F₂; and the own axes map back to Earth's.
TEST(ConicGeometry, TheOtherBranchHasTheSameFoci)
{
    const ConicGeometry conic = *conicGeometry(Orbit(12.0, 500.0, 40.0));
    // With x = a·cosh u and y = b·sinh u the equation holds for any u, and x is never below a, so
    // the points stay on the side the body does not fly; u = 0 is the vertex. The difference is
    // taken without an absolute value to show that F₂ is the nearer focus.
    for (const double u : {-2.0, -0.5, 0.0, 0.7, 1.9}) {
        const Vector2 other = conic.fromOwnAxes({conic.a * std::cosh(u), conic.b * std::sinh(u)});
        const FocalRadii radii = focalRadii(conic, other);
        EXPECT_NEAR(radii.r1 - *radii.r2, 2 * conic.a, 1e-9 * radii.r1) << u;
        const Vector2 back = conic.toOwnAxes(other);
        EXPECT_NEAR(back.x, conic.a * std::cosh(u), 1e-9 * radii.r1) << u;
        EXPECT_NEAR(back.y, conic.b * std::sinh(u), 1e-9 * radii.r1) << u;
    }
    const ConicGeometry parabola = *conicGeometry(Orbit(Orbit::escapeSpeed(300.0), 300.0, 20.0));
    // From the vertex the focus is p/2 along the axis, and it must land on Earth's centre, the
    // origin.
    const Vector2 focus = parabola.fromOwnAxes({parabola.p / 2, 0.0});
    EXPECT_NEAR(focus.x, 0.0, 1e-9 * parabola.p);
    EXPECT_NEAR(focus.y, 0.0, 1e-9 * parabola.p);
}

TEST(ConicGeometry, ACircleHasOneCentreAndAStraightLineNone)
{
    // The comparisons are exact: the circular speed must be taken for a true circle, not for an
    // ellipse with a tiny c. The directrices, at a/e from the centre, have nowhere to be when e is
    // 0.
    const ConicGeometry circle = *conicGeometry(Orbit(Orbit::circularSpeed(300.0), 300.0));
    EXPECT_EQ(circle.a, R + 300.0);
    EXPECT_EQ(circle.b, R + 300.0);
    EXPECT_EQ(circle.c, 0.0);
    EXPECT_EQ(length(*circle.focus2), 0.0);
    EXPECT_TRUE(circle.directrices.empty());
    // Straight up or from rest there is no sideways speed, so p = h²/GM is 0 and the path is a
    // line through Earth's centre.
    EXPECT_FALSE(conicGeometry(Orbit(5.0, 300.0, 90.0)));
    EXPECT_FALSE(conicGeometry(Orbit(0.0, 300.0)));
}

} // namespace
