// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orbit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curves {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// A speed this close to v₁ or v₂, relative to v²(R+h)/GM, differs from it only by rounding.
constexpr double kSnapTolerance = 64.0 * std::numeric_limits<double>::epsilon();

// Newton's method stops once a step no longer changes the root beyond rounding; the cap only
// guards against a pathological input looping for ever.
constexpr int kNewtonCap = 100;

bool converged(double step, double root)
{
    return std::abs(step) <= 4.0 * std::numeric_limits<double>::epsilon() * (1.0 + std::abs(root));
}

} // namespace

double length(Vector2 v)
{
    return std::hypot(v.x, v.y);
}

double Orbit::circularSpeed(double heightKm)
{
    return std::sqrt(kEarthGmKm3PerS2 / (kEarthRadiusKm + heightKm));
}

double Orbit::escapeSpeed(double heightKm)
{
    return std::sqrt(2.0 * kEarthGmKm3PerS2 / (kEarthRadiusKm + heightKm));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a launch is said speed first.
Orbit::Orbit(double speedKmPerS, double heightKm)
    : speed_(speedKmPerS), height_(heightKm), r0_(kEarthRadiusKm + heightKm)
{
    double signedE = speed_ * speed_ * r0_ / kEarthGmKm3PerS2 - 1.0;
    if (std::abs(signedE) <= kSnapTolerance)
        signedE = 0.0;
    else if (std::abs(signedE - 1.0) <= kSnapTolerance)
        signedE = 1.0;

    e_ = std::abs(signedE);
    atPerigee_ = signedE >= 0.0;
    p_ = r0_ * (1.0 + signedE);
    if (speed_ == 0.0)
        kind_ = OrbitKind::Fall;
    else if (signedE == 0.0)
        kind_ = OrbitKind::Circle;
    else if (signedE == 1.0)
        kind_ = OrbitKind::Parabola;
    else if (signedE > 1.0)
        kind_ = OrbitKind::Hyperbola;
    else
        kind_ = OrbitKind::Ellipse;

    if (kind_ == OrbitKind::Parabola) {
        a_ = std::numeric_limits<double>::infinity();
        n_ = std::sqrt(kEarthGmKm3PerS2 / (p_ * p_ * p_));
    } else {
        a_ = r0_ / std::abs(1.0 - signedE);
        n_ = std::sqrt(kEarthGmKm3PerS2 / (a_ * a_ * a_));
    }
    towardsPerigee_ = atPerigee_ ? Vector2{0.0, 1.0} : Vector2{0.0, -1.0};
    alongAtPerigee_ = atPerigee_ ? Vector2{1.0, 0.0} : Vector2{-1.0, 0.0};
}

std::optional<double> Orbit::period() const
{
    if (!closed())
        return std::nullopt;
    return kTwoPi / n_;
}

double Orbit::perigeeRadius() const
{
    return p_ / (1.0 + e_);
}

std::optional<double> Orbit::apogeeRadius() const
{
    if (!closed())
        return std::nullopt;
    return a_ * (1.0 + e_);
}

OrbitState Orbit::fromPerifocal(double time, Vector2 position, Vector2 velocity) const
{
    const Vector2 &p = towardsPerigee_;
    const Vector2 &q = alongAtPerigee_;
    OrbitState state;
    state.time = time;
    state.position = {position.x * p.x + position.y * q.x, position.x * p.y + position.y * q.y};
    state.velocity = {velocity.x * p.x + velocity.y * q.x, velocity.x * p.y + velocity.y * q.y};
    return state;
}

double Orbit::meanAnomalyAt(double time) const
{
    return (atPerigee_ ? 0.0 : M_PI) + n_ * time;
}

double Orbit::solveKepler(double meanAnomaly) const
{
    // From π Newton's method converges for every e <= 1; from M + e sin M faster when e is small.
    double E = e_ < 0.8 ? meanAnomaly + e_ * std::sin(meanAnomaly) : M_PI;
    for (int i = 0; i < kNewtonCap; ++i) {
        const double step = (E - e_ * std::sin(E) - meanAnomaly) / (1.0 - e_ * std::cos(E));
        E -= step;
        if (converged(step, E))
            break;
    }
    return E;
}

double Orbit::solveHyperbolic(double meanAnomaly) const
{
    // e sinh H − H is convex for H > 0: after the first step Newton's method closes in from
    // above.
    const double M = std::abs(meanAnomaly);
    double H = std::log(2.0 * M / e_ + 1.8);
    for (int i = 0; i < kNewtonCap; ++i) {
        const double step = (e_ * std::sinh(H) - H - M) / (e_ * std::cosh(H) - 1.0);
        H -= step;
        if (converged(step, H))
            break;
    }
    return std::copysign(H, meanAnomaly);
}

double Orbit::solveBarker(double time) const
{
    // D + D³/3 = 2nt has the root 2 sinh(asinh(3nt)/3); Newton's method takes it to the last
    // bit.
    const double B = 2.0 * n_ * time;
    double D = 2.0 * std::sinh(std::asinh(1.5 * B) / 3.0);
    for (int i = 0; i < kNewtonCap; ++i) {
        const double step = (D + D * D * D / 3.0 - B) / (1.0 + D * D);
        D -= step;
        if (converged(step, D))
            break;
    }
    return D;
}

OrbitState Orbit::at(double time) const
{
    switch (kind_) {
    case OrbitKind::Parabola: {
        const double D = solveBarker(time);
        const double rate = 2.0 * n_ / (1.0 + D * D);
        return fromPerifocal(time, {p_ * (1.0 - D * D) / 2.0, p_ * D}, {-p_ * D * rate, p_ * rate});
    }
    case OrbitKind::Hyperbola: {
        const double H = solveHyperbolic(n_ * time);
        const double root = std::sqrt(e_ * e_ - 1.0);
        const double rate = n_ / (e_ * std::cosh(H) - 1.0);
        return fromPerifocal(time, {a_ * (e_ - std::cosh(H)), a_ * root * std::sinh(H)},
                             {-a_ * std::sinh(H) * rate, a_ * root * std::cosh(H) * rate});
    }
    case OrbitKind::Circle:
    case OrbitKind::Ellipse:
    case OrbitKind::Fall:
        break;
    }
    const double M = meanAnomalyAt(time);
    const double E = solveKepler(M - kTwoPi * std::floor(M / kTwoPi));
    const double root = std::sqrt(1.0 - e_ * e_);
    const double rate = n_ / (1.0 - e_ * std::cos(E));
    return fromPerifocal(time, {a_ * (std::cos(E) - e_), a_ * root * std::sin(E)},
                         {-a_ * std::sin(E) * rate, a_ * root * std::cos(E) * rate});
}

std::optional<double> Orbit::impactTime() const
{
    // Only a path launched at its apogee comes down, and only if its perigee lies inside Earth.
    if (atPerigee_ || perigeeRadius() >= kEarthRadiusKm)
        return std::nullopt;
    if (r0_ <= kEarthRadiusKm)
        return 0.0;
    // r = a(1 − e cos E) = R on the way down from the apogee (E = π) to the perigee (E = 2π).
    const double cosE = std::clamp((1.0 - kEarthRadiusKm / a_) / e_, -1.0, 1.0);
    const double E = kTwoPi - std::acos(cosE);
    return std::max(0.0, (E - e_ * std::sin(E) - M_PI) / n_);
}

std::optional<double> Orbit::timeToReach(double radiusKm) const
{
    if (closed() || radiusKm < r0_)
        return std::nullopt;
    if (kind_ == OrbitKind::Parabola) {
        const double D = std::sqrt(2.0 * radiusKm / p_ - 1.0);
        return (D + D * D * D / 3.0) / (2.0 * n_);
    }
    const double H = std::acosh((1.0 + radiusKm / a_) / e_);
    return (e_ * std::sinh(H) - H) / n_;
}

std::optional<Vector2> Orbit::pointAtSweep(double sweep) const
{
    if (kind_ == OrbitKind::Fall)
        return std::nullopt;
    const double anomaly = (atPerigee_ ? 0.0 : M_PI) + sweep;
    const double denominator = 1.0 + e_ * std::cos(anomaly);
    if (denominator <= 0.0 || (!closed() && std::abs(sweep) >= *sweepLimit()))
        return std::nullopt;
    const double r = p_ / denominator;
    return fromPerifocal(0.0, {r * std::cos(anomaly), r * std::sin(anomaly)}, {}).position;
}

double Orbit::sweepAt(double time) const
{
    switch (kind_) {
    case OrbitKind::Fall:
        return 0.0;
    case OrbitKind::Parabola:
        return 2.0 * std::atan(solveBarker(time));
    case OrbitKind::Hyperbola:
        return 2.0 * std::atan(std::sqrt((e_ + 1.0) / (e_ - 1.0)) *
                               std::tanh(solveHyperbolic(n_ * time) / 2.0));
    case OrbitKind::Circle:
    case OrbitKind::Ellipse:
        break;
    }
    const double M = meanAnomalyAt(time);
    const double revolutions = std::floor(M / kTwoPi);
    const double E = solveKepler(M - kTwoPi * revolutions);
    // ν in [0, 2π] for E in [0, 2π), whatever the eccentricity.
    const double anomaly = 2.0 * std::atan2(std::sqrt(1.0 + e_) * std::sin(E / 2.0),
                                            std::sqrt(1.0 - e_) * std::cos(E / 2.0));
    return anomaly + kTwoPi * revolutions - (atPerigee_ ? 0.0 : M_PI);
}

std::optional<double> Orbit::sweepLimit() const
{
    if (kind_ == OrbitKind::Parabola)
        return M_PI;
    if (kind_ == OrbitKind::Hyperbola)
        return std::acos(-1.0 / e_);
    return std::nullopt;
}

} // namespace curves
