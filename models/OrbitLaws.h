// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Orbit.h"

#include <optional>
#include <vector>

namespace curves {

// Energy per kilogram in MJ/kg (km²/s² are exactly that): kinetic v²/2, potential −GM/r and
// their sum, which a path keeps: E < 0 closed, E = 0 a parabola, E > 0 a hyperbola.
struct Energy {
    double kinetic = 0.0;
    double potential = 0.0;
    double total = 0.0;
};
Energy energyAt(const OrbitState &state);
// The path's own total, −GM/2a (0 for the parabola).
double pathEnergy(const Orbit &orbit);

// Kepler's second law: the area the radius from Earth's centre sweeps between two moments.
struct Sector {
    double from = 0.0; // s since the launch
    double to = 0.0;
    double area = 0.0; // km²
};

constexpr int kMinSectors = 4;
constexpr int kMaxSectors = 12;

// The area the radius sweeps between two moments, found from the curve's geometry (the
// angles of the two points on the conic), not from the times.
double sweptArea(const Orbit &orbit, double from, double to);

// The flight split into `count` (4 to 12) equal times, each with the area swept: a closed
// path's period from the launch (up to the impact if it comes down), an open path's flight
// from its perigee out to where the flight ends (from the launch if it comes down); nothing for
// a straight flight.
std::vector<Sector> equalTimeSectors(const Orbit &orbit, int count);

// Kepler's third law for a closed path: T²/a³ is the same 4π²/GM for every one.
struct ThirdLaw {
    double a = 0.0;      // km
    double period = 0.0; // s
    double ratio = 0.0;  // T²/a³, s²/km³
};
std::optional<ThirdLaw> thirdLaw(const Orbit &orbit);
double keplerConstant(); // 4π²/GM, s²/km³

} // namespace curves
