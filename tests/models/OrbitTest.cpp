// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orbit.h"
#include "Integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace curves;
using oracle::GM;
using oracle::R;
using Body = oracle::Body<double>;
using oracle::integrate;
using oracle::integratedImpact;
using oracle::launched;

namespace {

// Written out here instead of calling Orbit, so that the expected values do not depend on the code
// under test.
double v1(double h)
{
    return std::sqrt(GM / (R + h));
}

// The speed at which v^2/2 equals GM/r, which is sqrt(2) times v1.
double v2(double h)
{
    return std::sqrt(2.0 * GM / (R + h));
}

// One launch and what it should give. The speed is a function of the height, so the same row can
// be repeated at several heights, and the expected eccentricity is a function of the speed and the
// launch radius.
struct KindCase {
    double height;
    std::function<double(double)> speedAt; // of the height
    const char *speedName;
    OrbitKind kind;
    std::function<double(double speed, double r0)> expectedE;
};

// The functions in a case have no readable form, so a failure shows the name of the speed instead.
void PrintTo(const KindCase &c, std::ostream *out)
{
    *out << c.speedName << " at " << c.height << " km";
}

class OrbitKindAt : public ::testing::TestWithParam<KindCase> {};

TEST_P(OrbitKindAt, HasItsEccentricityAndKind)
{
    const KindCase &c = GetParam();
    const double speed = c.speedAt(c.height);
    const Orbit orbit(speed, c.height);
    EXPECT_EQ(orbit.kind(), c.kind);
    const double expected = c.expectedE(speed, R + c.height);
    // The circle and the parabola must have exactly 0 and 1. Squaring a rounded v1 or v2 need not
    // give exactly GM/r or 2GM/r, so Orbit has to absorb that rounding itself; a tolerance here
    // would hide it if it did not.
    if (expected == 0.0 || expected == 1.0)
        EXPECT_EQ(orbit.eccentricity(), expected);
    else
        EXPECT_NEAR(orbit.eccentricity(), expected, 1e-15);
}

// Eccentricity when the launch point is the perigee, for speeds from v1 up. At 9 km/s and 300 km,
// v^2 * r0 / GM is about 1.356, so e is about 0.356.
double above(double speed, double r0)
{
    return speed * speed * r0 / GM - 1.0;
}

// Eccentricity when the launch point is the apogee, for speeds under v1. At 5 km/s and 300 km the
// ratio is about 0.418, so e is about 0.582.
double below(double speed, double r0)
{
    return 1.0 - speed * speed * r0 / GM;
}

double zero(double, double)
{
    return 0.0;
}

double one(double, double)
{
    return 1.0;
}

std::vector<KindCase> kindCases()
{
    std::vector<KindCase> cases;
    for (double h : {0.0, 300.0, 2000.0}) {
        cases.push_back({h, v1, "v1", OrbitKind::Circle, zero});
        cases.push_back(
            {h, [](double x) { return v1(x) - 0.1; }, "v1 - 0.1", OrbitKind::Ellipse, below});
        cases.push_back(
            {h, [](double x) { return v1(x) + 0.1; }, "v1 + 0.1", OrbitKind::Ellipse, above});
        cases.push_back({h, v2, "v2", OrbitKind::Parabola, one});
        // Still well over v1, so the launch point remains the perigee and the formula for faster
        // launches applies.
        cases.push_back(
            {h, [](double x) { return v2(x) - 0.1; }, "v2 - 0.1", OrbitKind::Ellipse, above});
        cases.push_back(
            {h, [](double x) { return v2(x) + 0.1; }, "v2 + 0.1", OrbitKind::Hyperbola, above});
        // The model's own v1 and v2 give exactly the circle and the parabola too.
        cases.push_back({h, Orbit::circularSpeed, "Orbit::circularSpeed", OrbitKind::Circle, zero});
        cases.push_back({h, Orbit::escapeSpeed, "Orbit::escapeSpeed", OrbitKind::Parabola, one});
        // A drop from rest has e = 1 like the parabola, so the kind cannot be told from the
        // eccentricity alone.
        cases.push_back({h, [](double) { return 0.0; }, "0", OrbitKind::Fall, one});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Speeds, OrbitKindAt, ::testing::ValuesIn(kindCases()));

TEST(Orbit, CircularAndEscapeSpeedsAt300Km)
{
    // The two values differ by the factor sqrt(2): 7.7298876 * 1.4142136 = 10.9317118.
    EXPECT_NEAR(Orbit::circularSpeed(300.0), 7.7298876, 1e-7);
    EXPECT_NEAR(Orbit::escapeSpeed(300.0), 10.9317118, 1e-7);
}

// A horizontal launch; Orbit is built without an angle from it.
struct Flight {
    double speed;
    double height;
};

void PrintTo(const Flight &f, std::ostream *out)
{
    *out << f.speed << " km/s at " << f.height << " km";
}

// Circle, ellipses above and below the circular speed, nearly radial, nearly parabolic,
// the parabola and hyperbolas.
const Flight flights[] = {{7.7298876, 300.0}, {9.0, 300.0},    {5.0, 300.0},  {0.3, 2000.0},
                          {10.9, 300.0},      {11.0, 300.0},   {13.0, 300.0}, {20.0, 0.0},
                          {7.0, 1000.0},      {10.9317, 300.0}};

class OrbitFlight : public ::testing::TestWithParam<Flight> {};

TEST_P(OrbitFlight, KeepsEnergyAndAngularMomentum)
{
    const Flight &f = GetParam();
    const Orbit orbit(f.speed, f.height);
    const double r0 = R + f.height;
    const double energy0 = f.speed * f.speed / 2 - GM / r0;
    // Position and velocity are perpendicular at the launch, so the product is the whole angular
    // momentum; its sign follows the direction of flight.
    const double momentum0 = -r0 * f.speed; // clockwise
    // A little over ten revolutions, or about 1e7 seconds for an open path. The odd fraction keeps
    // the samples from falling on the same points in each revolution. For 5 km/s this runs far
    // past the impact: at() follows the conic through Earth and does not stop at the ground.
    const double span = orbit.period().value_or(1e6) * 10.37;
    for (int i = 0; i <= 400; ++i) {
        const OrbitState s = orbit.at(span * i / 400.0);
        const double kinetic = s.speed() * s.speed() / 2;
        const double potential = GM / s.radius();
        // Potential is taken as positive here, so the tolerance is relative to the sum of both
        // terms. Near the parabola their difference is close to zero and would be too strict a
        // measure.
        EXPECT_NEAR(kinetic - potential, energy0, 1e-9 * (kinetic + potential)) << "t " << s.time;
        const double momentum = s.position.x * s.velocity.y - s.position.y * s.velocity.x;
        EXPECT_NEAR(momentum, momentum0, 1e-9 * std::abs(momentum0)) << "t " << s.time;
    }
}

TEST_P(OrbitFlight, StartsAtTheLaunchPointAlongX)
{
    const Flight &f = GetParam();
    const OrbitState s = Orbit(f.speed, f.height).at(0.0);
    const double r0 = R + f.height;
    EXPECT_NEAR(s.position.x, 0.0, 1e-12 * r0);
    EXPECT_NEAR(s.position.y, r0, 1e-12 * r0);
    EXPECT_NEAR(s.velocity.x, f.speed, 1e-10 * f.speed);
    EXPECT_NEAR(s.velocity.y, 0.0, 1e-10 * f.speed);
}

TEST_P(OrbitFlight, AgreesWithANumericalIntegration)
{
    const Flight &f = GetParam();
    const Orbit orbit(f.speed, f.height);
    // Up to a quarter period, the impact or about four hours, whichever comes first.
    double time = std::min(orbit.period().value_or(14400.0) * 0.27, 14400.0);
    if (const auto impact = orbit.impactTime())
        time = std::min(time, *impact * 0.9);
    // The integrator shares no formulas with Orbit beyond the constants, and it is given the same
    // horizontal launch.
    const Body b = integrate(launched(f.speed, f.height), time, 0.25);
    const OrbitState s = orbit.at(time);
    const double tolerance = 1e-6 * s.radius();
    EXPECT_NEAR(s.position.x, b.x, tolerance);
    EXPECT_NEAR(s.position.y, b.y, tolerance);
    EXPECT_NEAR(s.velocity.x, b.vx, 1e-6 * s.speed());
    EXPECT_NEAR(s.velocity.y, b.vy, 1e-6 * s.speed());
}

TEST_P(OrbitFlight, SweepsTheConicItFlies)
{
    const Flight &f = GetParam();
    const Orbit orbit(f.speed, f.height);
    // The circle at 300 km takes about 5420 s, so 40000 s is more than seven revolutions there. A
    // sweep beyond a full turn must still name the right point.
    for (const double time : {0.0, 700.0, 3000.0, 40000.0}) {
        const OrbitState s = orbit.at(time);
        const auto point = orbit.pointAtSweep(orbit.sweepAt(time));
        // pointAtSweep can return nothing, so this has to stop the test before the dereferences.
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->x, s.position.x, 1e-9 * s.radius()) << "t " << time;
        EXPECT_NEAR(point->y, s.position.y, 1e-9 * s.radius()) << "t " << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, OrbitFlight, ::testing::ValuesIn(flights));

TEST(Orbit, ClosedPathReturnsAfterItsPeriod)
{
    for (const Flight &f : {Flight{7.7298876, 300.0}, Flight{9.0, 300.0}, Flight{5.0, 300.0},
                            Flight{10.9, 300.0}, Flight{6.8, 2000.0}}) {
        const Orbit orbit(f.speed, f.height);
        const double r0 = R + f.height;
        // The semi-major axis from the speed and radius at one point: 1/a = 2/r - v^2/GM.
        const double a = 1.0 / (2.0 / r0 - f.speed * f.speed / GM);
        // 5 km/s has a period too, although that path meets the ground: the period belongs to the
        // conic, not to the flight.
        ASSERT_TRUE(orbit.period());
        EXPECT_NEAR(*orbit.period(), 2 * M_PI * std::sqrt(a * a * a / GM), 1e-12 * *orbit.period());
        const OrbitState back = orbit.at(*orbit.period() * 3);
        EXPECT_NEAR(back.position.x, 0.0, 1e-9 * r0) << f.speed;
        EXPECT_NEAR(back.position.y, r0, 1e-9 * r0) << f.speed;
        // Half a period on: the other end of the major axis, straight below the launch point.
        const OrbitState half = orbit.at(*orbit.period() / 2);
        EXPECT_NEAR(half.position.x, 0.0, 1e-9 * r0) << f.speed;
        // The major axis is 2a long and starts at the launch point. At 9 km/s, a is about 10353
        // km, so y is about 6671 - 20705 = -14034 km.
        EXPECT_NEAR(half.position.y, r0 - 2 * a, 1e-9 * r0) << f.speed;
    }
    EXPECT_FALSE(Orbit(v2(300.0), 300.0).period());
    EXPECT_FALSE(Orbit(13.0, 300.0).period());
}

TEST(Orbit, PerigeeAndApogee)
{
    const double r0 = R + 300.0;
    const Orbit ellipse(9.0, 300.0);
    const double a = 1.0 / (2.0 / r0 - 81.0 / GM);
    EXPECT_DOUBLE_EQ(ellipse.perigeeRadius(), r0);
    EXPECT_NEAR(*ellipse.apogeeRadius(), 2 * a - r0, 1e-12 * r0);

    const Orbit slow(5.0, 300.0);
    const double aSlow = 1.0 / (2.0 / r0 - 25.0 / GM);
    // Below the circular speed the ends swap: the launch point is the apogee and the perigee lies
    // opposite, here about 1765 km from the centre and so deep inside Earth.
    EXPECT_DOUBLE_EQ(*slow.apogeeRadius(), r0);
    EXPECT_NEAR(slow.perigeeRadius(), 2 * aSlow - r0, 1e-12 * r0);

    const Orbit circle(Orbit::circularSpeed(300.0), 300.0);
    // On the circle both radii are the launch radius itself, free of rounding, unlike the ellipses
    // above.
    EXPECT_EQ(circle.perigeeRadius(), r0);
    EXPECT_EQ(*circle.apogeeRadius(), r0);

    EXPECT_DOUBLE_EQ(Orbit(v2(300.0), 300.0).perigeeRadius(), r0);
    EXPECT_FALSE(Orbit(13.0, 300.0).apogeeRadius());
}

TEST(Orbit, FallsToEarthWhereAndWhenTheIntegrationDoes)
{
    // The last flight is dropped from rest, which takes the vertical path instead of an ellipse.
    for (const Flight &f : {Flight{5.0, 300.0}, Flight{7.0, 1000.0}, Flight{0.0, 2000.0}}) {
        const Orbit orbit(f.speed, f.height);
        const auto impact = orbit.impactTime();
        ASSERT_TRUE(impact) << f.speed;
        double time = 0.0;
        // The third argument receives the moment of impact, so it is read after this call.
        const Body b = integratedImpact(launched(f.speed, f.height), 0.25, time);
        EXPECT_NEAR(*impact, time, 1e-4) << f.speed;
        const OrbitState s = orbit.at(*impact);
        EXPECT_NEAR(s.radius(), R, 1e-9 * R);
        // Distances are in kilometres, so this allows one metre.
        EXPECT_NEAR(s.position.x, b.x, 1e-3) << f.speed;
        EXPECT_NEAR(s.position.y, b.y, 1e-3) << f.speed;
    }
    // Straight down from 2000 km: no sideways motion at all.
    EXPECT_EQ(Orbit(0.0, 2000.0).at(*Orbit(0.0, 2000.0).impactTime()).position.x, 0.0);
}

TEST(Orbit, FallsOnlyWhenItsPerigeeIsInsideEarth)
{
    // Here the perigee lies exactly on the surface. Touching the ground does not count as an
    // impact, otherwise the lowest circle could never be flown.
    EXPECT_FALSE(Orbit(Orbit::circularSpeed(0.0), 0.0).impactTime());
    EXPECT_FALSE(Orbit(9.0, 300.0).impactTime());
    EXPECT_FALSE(Orbit(13.0, 300.0).impactTime());
    // Just below the circular speed: an ellipse that passes lower, still above the surface;
    // a little slower and it meets the ground.
    EXPECT_FALSE(Orbit(7.7, 300.0).impactTime());
    // At 7.7 km/s the perigee is about 198 km up; at 7.6 km/s it is about 130 km below the
    // surface.
    EXPECT_TRUE(Orbit(7.6, 300.0).impactTime());
    // Launched from the ground below the circular speed, it is down at once.
    EXPECT_EQ(Orbit(7.0, 0.0).impactTime(), 0.0);
}

TEST(Orbit, HyperbolaLeavesAlongItsAsymptote)
{
    const double r0 = R + 300.0;
    const double speed = 13.0;
    const double e = speed * speed * r0 / GM - 1;
    // The angle from the perigee at which 1 + e * cos(angle) reaches zero and the radius grows
    // without bound. Here e is about 1.83, which gives about 123 degrees.
    const double limit = std::acos(-1.0 / e);
    // The launch point (perigee) lies along +y and the flight goes towards +x.
    const Vector2 asymptote{std::sin(limit), std::cos(limit)};
    // After so long a time the remaining curve of the path is too small to matter, so the velocity
    // points along the asymptote.
    const OrbitState far = Orbit(speed, 300.0).at(1e12);
    EXPECT_NEAR(far.velocity.x / far.speed(), asymptote.x, 1e-9);
    EXPECT_NEAR(far.velocity.y / far.speed(), asymptote.y, 1e-9);
    // The speed at infinity: v∞² = v² − 2GM/r0.
    EXPECT_NEAR(far.speed(), std::sqrt(speed * speed - 2 * GM / r0), 1e-6);
    // The sweep counts from the launch point, which is the perigee here, so its limit equals the
    // angle of the asymptote.
    EXPECT_NEAR(*Orbit(speed, 300.0).sweepLimit(), limit, 1e-15);
}

TEST(Orbit, OpenPathsReachADistanceWhenTheirPositionSays)
{
    for (const double speed : {v2(300.0), 11.5, 13.0, 20.0}) {
        const Orbit orbit(speed, 300.0);
        const auto time = orbit.timeToReach(10 * R);
        ASSERT_TRUE(time) << speed;
        EXPECT_NEAR(orbit.at(*time).radius(), 10 * R, 1e-9 * R) << speed;
        // A moment earlier the body is still nearer, so the returned time is when it arrives, not
        // some later moment.
        EXPECT_LT(orbit.at(*time * 0.999).radius(), 10 * R) << speed;
    }
    // This ellipse goes no farther than about 14034 km, well short of ten radii, so there is no
    // time to return.
    EXPECT_FALSE(Orbit(9.0, 300.0).timeToReach(10 * R));
}

TEST(Orbit, FastestAtThePerigee)
{
    // Kepler's second law: equal areas in equal times, so the speed is h/r across the radius.
    const Orbit orbit(9.0, 300.0);
    // Angular momentum at the launch. The velocity is perpendicular to the radius at the apogee
    // too, so the speed there is h divided by that radius: about 60039 / 14034 = 4.28 km/s.
    const double h = (R + 300.0) * 9.0;
    const OrbitState apogee = orbit.at(*orbit.period() / 2);
    EXPECT_NEAR(apogee.speed(), h / *orbit.apogeeRadius(), 1e-9);
    EXPECT_LT(apogee.speed(), 9.0 / 2);
}

TEST(Orbit, SweepsWholeRevolutions)
{
    const Orbit orbit(9.0, 300.0);
    const double T = *orbit.period();
    EXPECT_NEAR(orbit.sweepAt(T / 2), M_PI, 1e-12);
    // The sweep keeps growing past a full turn instead of wrapping. Taking the difference over two
    // whole periods cancels the uneven part within a revolution and leaves 2 * 2 pi.
    EXPECT_NEAR(orbit.sweepAt(2.25 * T) - orbit.sweepAt(0.25 * T), 4 * M_PI, 1e-9);
    const Orbit below(5.0, 300.0);
    // This launch point is the apogee, yet the sweep starts from zero: it is measured from the
    // launch, not from the perigee.
    EXPECT_NEAR(below.sweepAt(0.0), 0.0, 1e-15);
    EXPECT_NEAR(below.sweepAt(*below.period() / 2), M_PI, 1e-12);
    // An open path's points end at its asymptote.
    const Orbit open(13.0, 300.0);
    // At the limit itself the radius is infinite and there is no point to give; just short of it
    // the point is far away but exists.
    EXPECT_FALSE(open.pointAtSweep(*open.sweepLimit()));
    EXPECT_TRUE(open.pointAtSweep(*open.sweepLimit() - 1e-3));
    // A vertical fall has no conic to sweep, so even an angle of zero gives no point.
    EXPECT_FALSE(Orbit(0.0, 300.0).pointAtSweep(0.0));
}

} // namespace
