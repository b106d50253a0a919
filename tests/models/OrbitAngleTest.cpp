// SPDX-License-Identifier: GPL-3.0-or-later
#include "Integration.h"
#include "Orbit.h"
#include "UniversalKepler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace curves;
using oracle::GM;
using oracle::R;

namespace {

struct Launch {
    double speed;
    double height;
    double angle;
};

void PrintTo(const Launch &l, std::ostream *out)
{
    *out << l.speed << " km/s at " << l.height << " km, " << l.angle << " deg";
}

// Up and down, steep and shallow, below and above the circular and escape speeds, straight up
// and down, from the ground and from the geostationary height.
const Launch angled[] = {
    {7.73, 300.0, 10.0},    {7.73, 300.0, -10.0}, {9.0, 300.0, 30.0},  {9.0, 1000.0, -5.0},
    {5.0, 300.0, 60.0},     {3.0, 0.0, 45.0},     {10.0, 300.0, 80.0}, {12.0, 300.0, -20.0},
    {11.5, 0.0, 30.0},      {4.0, 300.0, 90.0},   {4.0, 300.0, -90.0}, {12.0, 300.0, 90.0},
    {3.0749, 35786.0, 5.0}, {10.5, 300.0, 20.0},
};

class AngledLaunch : public ::testing::TestWithParam<Launch> {};

// Over a period, to the impact, or for four hours of an open flight.
double span(const Orbit &orbit)
{
    if (const auto impact = orbit.impactTime())
        return *impact;
    return std::min(orbit.period().value_or(14400.0), 14400.0);
}

TEST_P(AngledLaunch, FliesAsTheIntegrationDoes)
{
    const Launch &l = GetParam();
    const Orbit orbit(l.speed, l.height, l.angle);
    const double end = span(orbit);
    auto body = oracle::launched(l.speed, l.height, l.angle);
    double time = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const double next = end * i / 8;
        body = oracle::integrate(body, next - time, 0.25);
        time = next;
        const OrbitState s = orbit.at(time);
        const double tolerance = 1e-6 * s.radius();
        EXPECT_NEAR(s.position.x, body.x, tolerance) << "t " << time;
        EXPECT_NEAR(s.position.y, body.y, tolerance) << "t " << time;
        EXPECT_NEAR(s.velocity.x, body.vx, 1e-6 * s.speed()) << "t " << time;
        EXPECT_NEAR(s.velocity.y, body.vy, 1e-6 * s.speed()) << "t " << time;
    }
}

TEST_P(AngledLaunch, ReadsItsPerigeeApogeeAndImpactFromTheFlight)
{
    const Launch &l = GetParam();
    const Orbit orbit(l.speed, l.height, l.angle);
    // The nearest and farthest points of the conic, sampled along a whole revolution of the
    // integrated body, or the impact where the integration meets the ground.
    if (orbit.impactTime()) {
        double time = 0.0;
        const auto down =
            oracle::integratedImpact(oracle::launched(l.speed, l.height, l.angle), 0.25, time);
        EXPECT_NEAR(*orbit.impactTime(), time, 1e-4);
        EXPECT_NEAR(orbit.at(*orbit.impactTime()).position.x, down.x, 1e-3);
        EXPECT_NEAR(orbit.at(*orbit.impactTime()).position.y, down.y, 1e-3);
        EXPECT_LT(orbit.perigeeRadius(), R);
    }
    if (orbit.kind() == OrbitKind::Fall || !orbit.period() || orbit.impactTime())
        return;
    auto body = oracle::launched(l.speed, l.height, l.angle);
    double nearest = body.radius();
    double farthest = nearest;
    const int steps = 40000;
    for (int i = 0; i < steps; ++i) {
        body = oracle::rk4Step(body, *orbit.period() / steps);
        nearest = std::min(nearest, body.radius());
        farthest = std::max(farthest, body.radius());
    }
    // Sampling misses the extremes by a second-order amount only.
    EXPECT_NEAR(orbit.perigeeRadius(), nearest, 1e-6 * nearest);
    EXPECT_NEAR(*orbit.apogeeRadius(), farthest, 1e-6 * farthest);
}

// The angle swept by a time names the point of the conic the body is at, over revolutions too.
TEST_P(AngledLaunch, SweepsTheConicItFlies)
{
    const Launch &l = GetParam();
    const Orbit orbit(l.speed, l.height, l.angle);
    if (orbit.kind() == OrbitKind::Fall)
        return;
    const double end = orbit.period() ? 3.3 * *orbit.period() : span(orbit);
    double last = -1.0;
    for (int i = 0; i <= 60; ++i) {
        const double time = end * i / 60;
        const OrbitState s = orbit.at(time);
        const double sweep = orbit.sweepAt(time);
        const auto point = orbit.pointAtSweep(sweep);
        ASSERT_TRUE(point) << "t " << time;
        EXPECT_NEAR(point->x, s.position.x, 1e-9 * s.radius()) << "t " << time;
        EXPECT_NEAR(point->y, s.position.y, 1e-9 * s.radius()) << "t " << time;
        EXPECT_GT(sweep, last) << "t " << time;
        last = sweep;
    }
}

INSTANTIATE_TEST_SUITE_P(Launches, AngledLaunch, ::testing::ValuesIn(angled));

TEST(Orbit, KindOfAnAngledLaunchFollowsItsSpeed)
{
    struct Case {
        double speed;
        double angle;
        OrbitKind kind;
    };
    const double v1 = Orbit::circularSpeed(300.0);
    const double v2 = Orbit::escapeSpeed(300.0);
    for (const Case c :
         {Case{v1, 0.0, OrbitKind::Circle}, Case{v1, 1.0, OrbitKind::Ellipse},
          Case{v2, 0.0, OrbitKind::Parabola}, Case{v2, 40.0, OrbitKind::Parabola},
          Case{v2, -75.0, OrbitKind::Parabola}, Case{v2 + 0.01, 60.0, OrbitKind::Hyperbola},
          Case{v2 - 0.01, 60.0, OrbitKind::Ellipse}, Case{5.0, 90.0, OrbitKind::Fall},
          Case{15.0, -90.0, OrbitKind::Fall}, Case{0.0, 30.0, OrbitKind::Fall}}) {
        const Orbit orbit(c.speed, 300.0, c.angle);
        EXPECT_EQ(orbit.kind(), c.kind) << c.speed << " at " << c.angle;
    }
    // The eccentricity of a launch at v₁ tilted by θ: e = sin θ (the radius the same, the
    // angular momentum cos θ of the circle's).
    EXPECT_NEAR(Orbit(v1, 300.0, 30.0).eccentricity(), 0.5, 1e-12);
    EXPECT_NEAR(Orbit(v1, 300.0, -30.0).eccentricity(), 0.5, 1e-12);
    EXPECT_FALSE(Orbit(v1, 300.0, 30.0).launchedAtPerigee());
}

TEST(Orbit, StraightUpAndDownStaysOnTheVertical)
{
    // Up at 5 km/s from 300 km: the top where v²/2 − GM/r0 = −GM/r, down again after.
    const Orbit up(5.0, 300.0, 90.0);
    const double r0 = R + 300.0;
    const double top = 1.0 / (1.0 / r0 - 25.0 / (2.0 * GM));
    EXPECT_NEAR(*up.apogeeRadius(), top, 1e-9 * top);
    const double impact = *up.impactTime();
    for (int i = 0; i <= 10; ++i) {
        const OrbitState s = up.at(impact * i / 10);
        EXPECT_NEAR(s.position.x, 0.0, 1e-9 * r0);
        EXPECT_LE(s.radius(), top * (1 + 1e-12));
    }
    EXPECT_NEAR(up.at(impact).radius(), R, 1e-9 * R);
    // Straight down it is faster to the ground than any tilted flight.
    EXPECT_LT(*Orbit(5.0, 300.0, -90.0).impactTime(), *Orbit(5.0, 300.0, -60.0).impactTime());
    // Straight up above the escape speed it never comes back.
    EXPECT_FALSE(Orbit(12.0, 300.0, 90.0).impactTime());
    EXPECT_FALSE(Orbit(12.0, 300.0, 90.0).closed());
    // From the ground, downward, it is down at once.
    EXPECT_EQ(Orbit(3.0, 0.0, -20.0).impactTime(), 0.0);
}

// Near e = 1, where the anomalies of each conic cancel: the position within 1e-9 of r of an
// integration in extended precision.
TEST(Orbit, NearTheParabolaKeepsEveryDigit)
{
    const double v2 = Orbit::escapeSpeed(300.0);
    for (const Launch l :
         {Launch{10.93171182796788, 300.0, 0.0}, Launch{v2 * (1 + 2e-6), 300.0, 0.0},
          Launch{v2 * (1 - 2e-6), 300.0, 0.0}, Launch{v2 * (1 + 1e-6), 300.0, 35.0},
          Launch{v2 * (1 - 1e-6), 300.0, -8.0}}) {
        const Orbit orbit(l.speed, l.height, l.angle);
        ASSERT_NE(orbit.kind(), OrbitKind::Parabola);
        EXPECT_LT(std::abs(orbit.eccentricity() - 1.0), 1e-5);
        auto body = oracle::launched<long double>(l.speed, l.height, l.angle);
        double time = 0.0;
        for (const double next : {893.0, 3000.0}) {
            body = oracle::integrate(body, next - time, 0.02);
            time = next;
            const OrbitState s = orbit.at(time);
            EXPECT_NEAR(s.position.x, static_cast<double>(body.x), 1e-9 * s.radius())
                << l.speed << " t " << time;
            EXPECT_NEAR(s.position.y, static_cast<double>(body.y), 1e-9 * s.radius())
                << l.speed << " t " << time;
        }
    }
    // The case that lost 163 km: (8579,47; 3912,52) at 893 s.
    const OrbitState s = Orbit(10.93171182796788, 300.0).at(893.0);
    EXPECT_NEAR(s.position.x, 8579.47, 0.01);
    EXPECT_NEAR(s.position.y, 3912.52, 0.01);
}

// The iteration stops once it has converged, far below its cap, over every kind of path.
TEST(UniversalKepler, ConvergesInAFewIterations)
{
    for (const Launch l : angled) {
        const double r0 = R + l.height;
        const double theta = l.angle * M_PI / 180;
        const UniversalStart start{r0, r0 * l.speed * std::sin(theta) / std::sqrt(GM),
                                   2.0 / r0 - l.speed * l.speed / GM};
        for (const double t : {0.5, 60.0, 893.0, 2500.0, 5000.0, 20000.0}) {
            const UniversalSolution s = solveUniversal(start, std::sqrt(GM) * t);
            EXPECT_LE(s.iterations, 12) << l.speed << " t " << t;
            EXPECT_NEAR(universalTime(start, s.chi), std::sqrt(GM) * t, 1e-12 * std::sqrt(GM) * t);
        }
    }
    // At 9,86 km/s from 1829 km, over a revolution.
    const double r0 = R + 1829.0;
    const UniversalStart start{r0, 0.0, 2.0 / r0 - 9.86 * 9.86 / GM};
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(solveUniversal(start, std::sqrt(GM) * 150.0 * i).iterations, 12) << i;
}

// Stumpff's functions against their values written out: C(0) = 1/2, S(0) = 1/6,
// C(π²) = 2/π², S(π²) = 1/π², C(−1) = cosh 1 − 1, S(−1) = sinh 1 − 1.
TEST(UniversalKepler, StumpffFunctions)
{
    const double pi2 = M_PI * M_PI;
    EXPECT_DOUBLE_EQ(stumpffC(0.0), 0.5);
    EXPECT_DOUBLE_EQ(stumpffS(0.0), 1.0 / 6.0);
    EXPECT_NEAR(stumpffC(pi2), 2.0 / pi2, 1e-16);
    EXPECT_NEAR(stumpffS(pi2), 1.0 / pi2, 1e-16);
    EXPECT_NEAR(stumpffC(-1.0), 0.5430806348152437, 1e-15);
    EXPECT_NEAR(stumpffS(-1.0), 0.1752011936438014, 1e-15);
    // Either side of the switch from the series to the closed forms.
    for (const double z : {0.999999, 1.000001, -0.999999, -1.000001})
        EXPECT_NEAR(stumpffC(z),
                    z > 0 ? (1 - std::cos(std::sqrt(z))) / z : (std::cosh(std::sqrt(-z)) - 1) / -z,
                    1e-15);
}

} // namespace
