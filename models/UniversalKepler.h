// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace curves {

// Kepler's problem in universal variables: one formulation for the ellipse, the parabola, the
// hyperbola and a straight flight through the centre, free of the cancellation that the
// anomalies of each conic suffer near e = 1. The universal anomaly χ grows as dχ/dt = √GM / r;
// with α = 2/r₀ − v₀²/GM (the inverse semi-major axis, 0 for a parabola), z = αχ² and Stumpff's
//   C(z) = (1 − cos √z)/z,  S(z) = (√z − sin √z)/√z³   (their hyperbolic forms for z < 0),
// the functions U₁ = χ(1 − zS), U₂ = χ²C, U₃ = χ³S give the time and the distance:
//   √GM t = r₀U₁ + σ₀U₂ + U₃,  r = r₀(1 − αU₂) + σ₀U₁ + U₂,  σ₀ = r₀·v₀/√GM.
double stumpffC(double z);
double stumpffS(double z);

struct UniversalFunctions {
    double u1;
    double u2;
    double u3;
};
UniversalFunctions universalFunctions(double chi, double alpha);

// The launch as the universal equations take it.
struct UniversalStart {
    double r0;    // km
    double sigma; // r₀·v₀/√GM, km^½
    double alpha; // 1/km
};

// √GM t of a universal anomaly.
double universalTime(const UniversalStart &start, double chi);
// The distance from the centre at a universal anomaly.
double universalRadius(const UniversalStart &start, double chi);

struct UniversalSolution {
    double chi;
    int iterations;
};

// The universal anomaly at √GM t = `scaledTime` by the Laguerre–Conway iteration, which
// converges from any start for every conic; it stops once a step no longer changes χ beyond
// rounding.
UniversalSolution solveUniversal(const UniversalStart &start, double scaledTime);

} // namespace curves
