// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrbitLaws.h"

#include "LaunchModel.h"
#include "UniversalKepler.h"

#include <algorithm>
#include <cmath>

namespace curves {

namespace {

// The sector area from the perigee to the point at true anomaly ν (continuous over
// revolutions), in the anomaly of each curve with the parts that cancel near e = 1 taken
// apart: E − e sin E = (1 − e)E + e·E³S(E²), e sinh H − H = (e − 1)H + e·H³S(−H²).
double areaFromPerigee(const Orbit &orbit, double anomaly)
{
    const double e = orbit.eccentricity();
    const double p = orbit.semiLatusRectum();
    if (orbit.kind() == OrbitKind::Circle)
        return p * p * anomaly / 2.0;
    if (orbit.kind() == OrbitKind::Parabola) {
        const double d = std::tan(anomaly / 2.0);
        return p * p / 4.0 * (d + d * d * d / 3.0);
    }
    const double a = orbit.semiMajorAxis();
    const double b = std::sqrt(a * p);
    // |1 − e| = p/a/(1 + e), exact where 1 − e itself has lost its digits.
    const double gap = p / a / (1.0 + e);
    const double k = std::sqrt(gap / (1.0 + e)); // √(|1 − e|/(1 + e))
    if (orbit.kind() == OrbitKind::Hyperbola) {
        const double h = 2.0 * std::atanh(k * std::tan(anomaly / 2.0));
        return a * b / 2.0 * (gap * h + e * h * h * h * stumpffS(-h * h));
    }
    const double turns = std::round(anomaly / (2.0 * M_PI));
    const double within = anomaly - 2.0 * M_PI * turns;
    const double E = 2.0 * std::atan(k * std::tan(within / 2.0));
    return a * b / 2.0 * (gap * E + e * E * E * E * stumpffS(E * E)) + M_PI * a * b * turns;
}

// The true anomaly at a time, continuous over revolutions.
double anomalyAt(const Orbit &orbit, double time)
{
    return orbit.sweepAt(time) - orbit.perigeeSweep();
}

} // namespace

Energy energyAt(const OrbitState &state)
{
    Energy energy;
    energy.kinetic = state.speed() * state.speed() / 2.0;
    energy.potential = -kEarthGmKm3PerS2 / state.radius();
    energy.total = energy.kinetic + energy.potential;
    return energy;
}

double pathEnergy(const Orbit &orbit)
{
    if (orbit.kind() == OrbitKind::Parabola)
        return 0.0;
    const double half = kEarthGmKm3PerS2 / (2.0 * orbit.semiMajorAxis());
    return orbit.closed() ? -half : half;
}

double sweptArea(const Orbit &orbit, double from, double to)
{
    if (orbit.kind() == OrbitKind::Fall)
        return 0.0;
    return areaFromPerigee(orbit, anomalyAt(orbit, to)) -
           areaFromPerigee(orbit, anomalyAt(orbit, from));
}

std::vector<Sector> equalTimeSectors(const Orbit &orbit, int count)
{
    std::vector<Sector> sectors;
    if (orbit.kind() == OrbitKind::Fall)
        return sectors;
    const auto impact = orbit.impactTime();
    const double start = orbit.closed() || impact ? 0.0 : *orbit.perigeeTime();
    const double end = impact ? *impact : orbit.closed() ? *orbit.period() : *flightEnd(orbit);
    const int n = std::clamp(count, kMinSectors, kMaxSectors);
    for (int i = 0; i < n; ++i) {
        Sector s;
        s.from = start + (end - start) * i / n;
        s.to = start + (end - start) * (i + 1) / n;
        s.area = sweptArea(orbit, s.from, s.to);
        sectors.push_back(s);
    }
    return sectors;
}

std::optional<ThirdLaw> thirdLaw(const Orbit &orbit)
{
    const auto period = orbit.period();
    if (!period || orbit.kind() == OrbitKind::Fall)
        return std::nullopt;
    const double a = orbit.semiMajorAxis();
    return ThirdLaw{a, *period, *period * *period / (a * a * a)};
}

double keplerConstant()
{
    return 4.0 * M_PI * M_PI / kEarthGmKm3PerS2;
}

} // namespace curves
