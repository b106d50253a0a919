// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrbitLaws.h"
#include "Integration.h"
#include "LaunchModel.h"
#include "LaunchPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace curves;
using oracle::GM;
using oracle::R;

namespace {

// a = 1/(2/r − v²/GM), in extended precision: near the parabola the difference keeps few digits.
double semiMajorAxis(double speed, double height)
{
    // The divisor is zero at exactly the escape speed and negative above it, so the result is a
    // usable ellipse axis just for closed paths; both callers check that first.
    const long double v = speed;
    return static_cast<double>(1.0L / (2.0L / (R + height) - v * v / GM));
}

struct Launch {
    double speed;
    double height;
    double angle;
};

// GoogleTest finds this overload through the argument's type and uses it to describe the parameter
// of a failing case.
void PrintTo(const Launch &l, std::ostream *out)
{
    *out << l.speed << " km/s at " << l.height << " km, " << l.angle << " deg";
}

// Closed and open, level and tilted, near the parabola, from the ground and from far up.
const Launch launches[] = {
    {7.7298876, 300.0, 0.0},  {9.0, 300.0, 0.0},  {8.5, 1000.0, 25.0}, {10.8, 300.0, -15.0},
    {10.9317, 300.0, 0.0},    {13.0, 300.0, 0.0}, {12.0, 500.0, 40.0}, {3.5, 30000.0, 10.0},
    {10.9317118, 300.0, 0.0}, {11.5, 0.0, 20.0},  {6.5, 300.0, 0.0},   {12.0, 300.0, -60.0},
};

class LawsOf : public ::testing::TestWithParam<Launch> {};

double spanOf(const Orbit &orbit)
{
    // An impact or an open path leaving the picture gives a flight end. A path with neither is
    // closed, which is why the period can be dereferenced below.
    if (const auto end = flightEnd(orbit))
        return *end;
    return *orbit.period();
}

TEST_P(LawsOf, TheTotalEnergyStaysWhatTheLaunchGave)
{
    const Launch &l = GetParam();
    const Orbit orbit(l.speed, l.height, l.angle);
    // In extended precision: near the parabola the sum keeps few digits in double.
    const long double v = l.speed;
    // The energy per unit mass, v^2/2 - GM/r, worked out from the launch values alone and so
    // independent of the orbit code. The angle plays no part in it.
    const auto launch =
        static_cast<double>(v * v / 2 - GM / (R + static_cast<long double>(l.height)));
    // Near the parabola the energy itself is almost zero and a relative tolerance would shrink to
    // nothing, so a small absolute floor is added.
    EXPECT_NEAR(pathEnergy(orbit), launch, 1e-9 * std::abs(launch) + 1e-15);
    const double span = spanOf(orbit);
    for (int i = 0; i <= 200; ++i) {
        const Energy e = energyAt(orbit.at(span * i / 200));
        // The potential is negative, so kinetic - potential is the sum of both magnitudes. The
        // rounding error grows with these two large terms, not with their small difference.
        EXPECT_NEAR(e.total, launch, 1e-9 * (e.kinetic - e.potential)) << i;
        EXPECT_DOUBLE_EQ(e.kinetic + e.potential, e.total);
    }
    // A negative total energy is what binds a body, so its sign must agree with closed().
    EXPECT_EQ(orbit.closed(), launch < 0);
}

TEST_P(LawsOf, EqualTimesSweepEqualAreas)
{
    const Launch &l = GetParam();
    const Orbit orbit(l.speed, l.height, l.angle);
    // These counts lie within the 4 to 12 that equalTimeSectors allows; a count outside is clamped
    // and would fail the size check.
    for (const int n : {4, 7, 12}) {
        const auto sectors = equalTimeSectors(orbit, n);
        ASSERT_EQ(sectors.size(), static_cast<std::size_t>(n));
        for (const Sector &s : sectors)
            EXPECT_NEAR(s.area, sectors[0].area, 1e-9 * sectors[0].area) << n;
        // The range divided depends on the path: launch to impact for a fall, one whole revolution
        // for a closed path, perigee to flight end for an open one. The impact is tested first
        // because a falling ellipse also counts as closed.
        if (orbit.impactTime()) {
            EXPECT_EQ(sectors.front().from, 0.0);
            EXPECT_NEAR(sectors.back().to, *orbit.impactTime(), 1e-9);
        } else if (orbit.closed()) {
            // Together the whole ellipse, πab with b² = ap.
            const double a = semiMajorAxis(l.speed, l.height);
            // The angular momentum, from the horizontal part of the velocity alone. With p =
            // h^2/GM it gives b = sqrt(a * p).
            const double h = (R + l.height) * l.speed * std::cos(l.angle * M_PI / 180);
            const double b = std::sqrt(a * h * h / GM);
            EXPECT_NEAR(sectors[0].area * n, M_PI * a * b, 1e-9 * M_PI * a * b);
        } else {
            EXPECT_NEAR(sectors.front().from, *orbit.perigeeTime(), 1e-9);
            EXPECT_NEAR(sectors.back().to, *flightEnd(orbit), 1e-9);
        }
    }
}

// A sector's area against the fan of triangles from Earth's centre to the integrated body.
TEST_P(LawsOf, ASectorIsTheAreaTheIntegratedRadiusSweeps)
{
    const Launch &l = GetParam();
    const Orbit orbit(l.speed, l.height, l.angle);
    // Open paths are left out, and so are near-parabolic ellipses, whose long periods would take
    // millions of quarter-second steps.
    if (!orbit.closed() || *orbit.period() > 1e6)
        return;
    const Sector s = equalTimeSectors(orbit, 5)[1];
    // The body starts at the launch point, so it is first carried to the start of the sector.
    auto body = oracle::integrate(oracle::launched(l.speed, l.height, l.angle), s.from, 0.25);
    const int steps = 100000;
    double fan = 0.0;
    for (int i = 0; i < steps; ++i) {
        const auto next = oracle::rk4Step(body, (s.to - s.from) / steps);
        // Half the cross product of two successive positions is the signed area of the thin
        // triangle between them. The flight is clockwise, so the sum comes out negative and is
        // compared by its magnitude.
        fan += (body.x * next.y - body.y * next.x) / 2;
        body = next;
    }
    EXPECT_NEAR(std::abs(fan), s.area, 1e-7 * s.area);
}

INSTANTIATE_TEST_SUITE_P(Launches, LawsOf, ::testing::ValuesIn(launches));

TEST(OrbitLaws, TheThirdLawHasOneConstantForEveryClosedPath)
{
    // Kepler's third law: T^2 / a^3 = 4 pi^2 / GM, whatever the size or shape of the ellipse.
    const double constant = 4 * M_PI * M_PI / GM;
    EXPECT_NEAR(keplerConstant(), constant, 1e-12 * constant);
    for (const Launch &l : launches) {
        const Orbit orbit(l.speed, l.height, l.angle);
        const auto law = thirdLaw(orbit);
        // Presence must match closed() before the value is read; open paths have no period and are
        // skipped.
        ASSERT_EQ(law.has_value(), orbit.closed()) << l.speed;
        if (!law)
            continue;
        const double a = semiMajorAxis(l.speed, l.height);
        EXPECT_NEAR(law->a, a, 1e-9 * a);
        EXPECT_NEAR(law->ratio, constant, 1e-12 * constant) << l.speed;
    }
    // A vertical flight gets no entry, even below the escape speed.
    EXPECT_FALSE(thirdLaw(Orbit(5.0, 300.0, 90.0)));
    // The period itself: the integrated body is back at the launch point after it.
    const Orbit tilted(8.5, 1000.0, 25.0);
    // The integrator knows nothing of the period, so coming back to (0, r0) checks it
    // independently of the formula.
    const auto back =
        oracle::integrate(oracle::launched(8.5, 1000.0, 25.0), thirdLaw(tilted)->period, 0.25);
    EXPECT_NEAR(back.x, 0.0, 1e-6 * (R + 1000));
    EXPECT_NEAR(back.y, R + 1000, 1e-6 * (R + 1000));
}

TEST(OrbitLaws, SectorsOnlyForCurves)
{
    // On a vertical path the radius turns through no angle and sweeps no area, so there is nothing
    // to divide.
    EXPECT_TRUE(equalTimeSectors(Orbit(5.0, 300.0, 90.0), 6).empty());
    // A count outside the range is clamped, not rejected: 2 gives 4 sectors and 40 gives 12.
    EXPECT_EQ(equalTimeSectors(Orbit(9.0, 300.0), 2).size(), 4u);
    EXPECT_EQ(equalTimeSectors(Orbit(9.0, 300.0), 40).size(), 12u);
}

// The published figures: the ISS about 92,8 min at 420 km; a geostationary satellite one
// sidereal day, 23 h 56 min 4 s; Vostok-1's 181 and 327 km; Luna-1 above the escape speed.
TEST(LaunchPresets, FlyAsPublished)
{
    const auto &presets = launchPresets();
    // The presets are read by index below, so their order matters as well as their number.
    ASSERT_EQ(presets.size(), 4u);
    const Orbit iss(presets[0].speed, presets[0].height, presets[0].angle);
    EXPECT_EQ(presets[0].name, "МКС");
    EXPECT_EQ(iss.kind(), OrbitKind::Circle);
    EXPECT_EQ(presets[0].height, 420.0);
    EXPECT_NEAR(*iss.period() / 60, 92.8, 0.05);

    const Orbit vostok(presets[1].speed, presets[1].height, presets[1].angle);
    EXPECT_EQ(presets[1].name, "«Восток-1»");
    EXPECT_NEAR(vostok.perigeeRadius() - R, 181.0, 1e-6);
    EXPECT_NEAR(*vostok.apogeeRadius() - R, 327.0, 1e-6);

    const Orbit geo(presets[2].speed, presets[2].height, presets[2].angle);
    EXPECT_EQ(geo.kind(), OrbitKind::Circle);
    // The sum is 86164 s, about four minutes short of a solar day.
    EXPECT_NEAR(*geo.period(), 23 * 3600 + 56 * 60 + 4, 1.0);
    // A preset above the model's limit would be clamped when launched and lose its circle.
    EXPECT_LE(presets[2].height, LaunchModel::kMaxHeight);

    const Orbit luna(presets[3].speed, presets[3].height, presets[3].angle);
    EXPECT_EQ(presets[3].name, "«Луна-1»");
    EXPECT_EQ(luna.kind(), OrbitKind::Hyperbola);
    EXPECT_GT(presets[3].speed, Orbit::escapeSpeed(presets[3].height));
    // Newton's cannon: falls, the circle, ellipses, the parabola and a hyperbola, in order.
    const auto cannon = newtonCannonSpeeds(300.0);
    // The two slowest shots have the kind Ellipse although they come down: Fall is the kind of
    // vertical paths. What sets them apart is their impact time, checked after the loop.
    const OrbitKind kinds[] = {OrbitKind::Ellipse,  OrbitKind::Ellipse, OrbitKind::Circle,
                               OrbitKind::Ellipse,  OrbitKind::Ellipse, OrbitKind::Parabola,
                               OrbitKind::Hyperbola};
    for (std::size_t i = 0; i < cannon.size(); ++i)
        EXPECT_EQ(Orbit(cannon[i], 300.0).kind(), kinds[i]) << cannon[i];
    EXPECT_TRUE(Orbit(cannon[0], 300.0).impactTime());
    EXPECT_TRUE(Orbit(cannon[1], 300.0).impactTime());
    EXPECT_FALSE(Orbit(cannon[3], 300.0).impactTime());
    // Each fact must contain its preset's name, except for the geostationary one, which is
    // recognised by its height.
    for (const LaunchPreset &p : presets)
        EXPECT_NE(p.fact.find(p.name == "Геостационарный спутник" ? "35 786 км" : p.name),
                  std::string::npos)
            << p.name;
}

} // namespace
