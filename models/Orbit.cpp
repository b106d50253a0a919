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

// The launch velocity, and whether it points straight up or down (a fall) or along the horizon.
struct Launch {
    double speed = 0.0;
    Vector2 velocity;
    bool straight = false;
    bool horizontal = false;
};

// The launch's energy: v²r/GM − 1 (the signed eccentricity of a horizontal launch) and
// α = 2/r − v²/GM, snapped to the circle or the parabola they stand for.
struct Energy {
    double signedE = 0.0;
    double alpha = 0.0; // 1/km
    bool circle = false;
    bool parabola = false;
};

struct Axes {
    double e = 0.0;
    double p = 0.0;
    Vector2 towardsPerigee;
    Vector2 alongAtPerigee;
};

double dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

Vector2 scaled(Vector2 v, double k)
{
    return {v.x * k, v.y * k};
}

Vector2 sum(Vector2 a, Vector2 b)
{
    return {a.x + b.x, a.y + b.y};
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): said speed first, as a launch is.
Launch launchOf(double v, double angle)
{
    const bool straight = v == 0.0 || std::abs(angle) == 90.0;
    const bool horizontal = !straight && angle == 0.0;
    const double theta = angle * M_PI / 180.0;
    const Vector2 velocity = straight     ? Vector2{0.0, angle < 0.0 ? -v : v}
                             : horizontal ? Vector2{v, 0.0}
                                          : Vector2{v * std::cos(theta), v * std::sin(theta)};
    return {v, velocity, straight, horizontal};
}

Energy energyOf(const Launch &launch, double r0)
{
    const double v = launch.speed;
    // v²r/GM − 1: the signed eccentricity of a horizontal launch, snapped to the circle and to
    // the parabola it stands for.
    double signedE = v * v * r0 / kEarthGmKm3PerS2 - 1.0;
    // 2GM − rv², which near the escape speed is the difference of nearly equal numbers: v² is
    // split into its rounded value and the rounding error so that it keeps its digits.
    const double square = v * v;
    const double excess =
        std::fma(-r0, square, 2.0 * kEarthGmKm3PerS2) - r0 * std::fma(v, v, -square);
    const bool circle = launch.horizontal && std::abs(signedE) <= kSnapTolerance;
    const bool parabola = std::abs(excess / kEarthGmKm3PerS2) <= kSnapTolerance;
    double alpha = excess / (r0 * kEarthGmKm3PerS2);
    if (circle) {
        signedE = 0.0;
        alpha = 1.0 / r0;
    } else if (parabola) {
        signedE = 1.0;
        alpha = 0.0;
    }
    return {signedE, alpha, circle, parabola};
}

OrbitKind kindOf(const Launch &launch, const Energy &energy)
{
    if (launch.straight)
        return OrbitKind::Fall;
    if (energy.circle)
        return OrbitKind::Circle;
    if (energy.parabola)
        return OrbitKind::Parabola;
    return energy.alpha < 0.0 ? OrbitKind::Hyperbola : OrbitKind::Ellipse;
}

// The eccentricity, the semi-latus rectum and the directions at the perigee of a launch from
// (0, r₀).
Axes axesOf(double r0, const Launch &launch, const Energy &energy)
{
    const Vector2 position0 = {0.0, r0};
    const Vector2 velocity0 = launch.velocity;
    const double momentum = position0.x * velocity0.y - position0.y * velocity0.x;
    Vector2 eccentricity = {0.0, energy.signedE >= 0.0 ? 1.0 : -1.0};
    Axes axes;
    if (launch.horizontal || launch.straight) {
        axes.e = launch.straight ? 1.0 : std::abs(energy.signedE);
        axes.p = launch.straight ? 0.0 : r0 * (1.0 + energy.signedE);
    } else {
        const double v = launch.speed;
        const double radial = dot(position0, velocity0);
        eccentricity = scaled(
            sum(scaled(position0, v * v - kEarthGmKm3PerS2 / r0), scaled(velocity0, -radial)),
            1.0 / kEarthGmKm3PerS2);
        axes.e = energy.parabola ? 1.0 : length(eccentricity);
        axes.p = momentum * momentum / kEarthGmKm3PerS2;
    }
    axes.towardsPerigee = scaled(eccentricity, 1.0 / length(eccentricity));
    const double sense = momentum > 0.0 ? 1.0 : -1.0;
    axes.alongAtPerigee = {-sense * axes.towardsPerigee.y, sense * axes.towardsPerigee.x};
    return axes;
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
Orbit::Orbit(double speedKmPerS, double heightKm, double angleDegrees)
    : speed_(speedKmPerS), height_(heightKm), angle_(angleDegrees)
{
    const double r0 = kEarthRadiusKm + heightKm;
    const Launch launch = launchOf(speed_, angle_);
    position0_ = {0.0, r0};
    velocity0_ = launch.velocity;
    const Energy energy = energyOf(launch, r0);
    start_ = {r0, r0 * velocity0_.y / std::sqrt(kEarthGmKm3PerS2), energy.alpha};
    const Axes axes = axesOf(r0, launch, energy);
    e_ = axes.e;
    p_ = axes.p;
    towardsPerigee_ = axes.towardsPerigee;
    alongAtPerigee_ = axes.alongAtPerigee;
    kind_ = kindOf(launch, energy);
    chi0_ = energy.circle ? 0.0 : chiFromPerigee(r0, start_.sigma);
    anomaly0_ = anomalyOf(position0_);
    if (energy.alpha > 0.0)
        period_ = kTwoPi / (std::sqrt(kEarthGmKm3PerS2) * energy.alpha * std::sqrt(energy.alpha));
}

bool Orbit::launchedAtPerigee() const
{
    return angle_ == 0.0 && kind_ != OrbitKind::Fall && towardsPerigee_.y > 0.0;
}

double Orbit::semiMajorAxis() const
{
    if (kind_ == OrbitKind::Circle)
        return start_.r0;
    if (start_.alpha == 0.0)
        return std::numeric_limits<double>::infinity();
    return 1.0 / std::abs(start_.alpha);
}

std::optional<double> Orbit::period() const
{
    return period_;
}

double Orbit::perigeeRadius() const
{
    if (kind_ == OrbitKind::Circle)
        return start_.r0;
    return p_ / (1.0 + e_);
}

std::optional<double> Orbit::apogeeRadius() const
{
    if (!closed())
        return std::nullopt;
    if (kind_ == OrbitKind::Circle)
        return start_.r0;
    return semiMajorAxis() * (1.0 + e_);
}

double Orbit::anomalyOf(Vector2 position) const
{
    const double anomaly =
        std::atan2(dot(position, alongAtPerigee_), dot(position, towardsPerigee_));
    return closed() && anomaly < 0.0 ? anomaly + kTwoPi : anomaly;
}

double Orbit::chiFromPerigee(double radius, double sigma) const
{
    // e sin E = σ√α and e cos E = 1 − rα, χ = E/√α; e sinh H and e cosh H alike for α < 0; χ = σ
    // on the parabola, where both tend to it.
    const double alpha = start_.alpha;
    if (alpha > 0.0) {
        const double root = std::sqrt(alpha);
        return std::atan2(sigma * root, 1.0 - radius * alpha) / root;
    }
    if (alpha < 0.0) {
        const double root = std::sqrt(-alpha);
        return std::atanh(sigma * root / (1.0 - radius * alpha)) / root;
    }
    return sigma;
}

double Orbit::timeOver(double chi) const
{
    return universalTime(start_, chi) / std::sqrt(kEarthGmKm3PerS2);
}

std::optional<double> Orbit::chiToRadius(double radius, bool inbound) const
{
    // σ² = r²v²/GM − p = 2r − αr² − p at any point of the path.
    const double alpha = start_.alpha;
    const double sigma = std::sqrt(std::max(0.0, 2.0 * radius - alpha * radius * radius - p_));
    double chi = chiFromPerigee(radius, inbound ? -sigma : sigma) - chi0_;
    if (chi < 0.0 && closed())
        chi += kTwoPi / std::sqrt(alpha);
    if (chi < 0.0)
        return std::nullopt;
    return chi;
}

std::optional<double> Orbit::perigeeTime() const
{
    if (kind_ == OrbitKind::Fall)
        return std::nullopt;
    if (closed() && chi0_ >= 0.0)
        return timeOver(kTwoPi / std::sqrt(start_.alpha) - chi0_);
    return timeOver(-chi0_);
}

OrbitState Orbit::at(double time) const
{
    // A closed path repeats: solving within one period keeps χ small for any time. A straight
    // fall would pass through the centre, so it is not folded.
    double t = time;
    if (period_ && kind_ != OrbitKind::Fall)
        t -= *period_ * std::floor(t / *period_);
    const double rootGm = std::sqrt(kEarthGmKm3PerS2);
    const UniversalSolution solution = solveUniversal(start_, rootGm * t);
    const UniversalFunctions u = universalFunctions(solution.chi, start_.alpha);
    const double r0 = start_.r0;
    const double r = r0 * (1.0 - start_.alpha * u.u2) + start_.sigma * u.u1 + u.u2;
    // Lagrange's coefficients; g from √GM t − U₃ = r₀U₁ + σ₀U₂ without the subtraction.
    const double f = 1.0 - u.u2 / r0;
    const double g = (r0 * u.u1 + start_.sigma * u.u2) / rootGm;
    const double fDot = -rootGm * u.u1 / (r * r0);
    const double gDot = 1.0 - u.u2 / r;
    OrbitState state;
    state.time = time;
    state.position = sum(scaled(position0_, f), scaled(velocity0_, g));
    state.velocity = sum(scaled(position0_, fDot), scaled(velocity0_, gDot));
    return state;
}

std::optional<double> Orbit::impactTime() const
{
    if (launchedAtPerigee() || kind_ == OrbitKind::Circle || perigeeRadius() >= kEarthRadiusKm)
        return std::nullopt;
    if (start_.r0 <= kEarthRadiusKm && start_.sigma <= 0.0)
        return 0.0;
    const auto chi = chiToRadius(kEarthRadiusKm, true);
    if (!chi)
        return std::nullopt;
    return std::max(0.0, timeOver(*chi));
}

std::optional<double> Orbit::timeToReach(double radiusKm) const
{
    if (closed() || radiusKm < perigeeRadius())
        return std::nullopt;
    const auto chi = chiToRadius(radiusKm, false);
    if (!chi)
        return std::nullopt;
    return timeOver(*chi);
}

std::optional<Vector2> Orbit::pointAtSweep(double sweep) const
{
    if (kind_ == OrbitKind::Fall)
        return std::nullopt;
    const double anomaly = anomaly0_ + sweep;
    const double denominator = 1.0 + e_ * std::cos(anomaly);
    if (denominator <= 0.0 || (!closed() && std::abs(anomaly) >= *sweepLimit()))
        return std::nullopt;
    const double r = kind_ == OrbitKind::Circle ? start_.r0 : p_ / denominator;
    return sum(scaled(towardsPerigee_, r * std::cos(anomaly)),
               scaled(alongAtPerigee_, r * std::sin(anomaly)));
}

double Orbit::sweepAt(double time) const
{
    if (kind_ == OrbitKind::Fall)
        return 0.0;
    if (!period_)
        return anomalyOf(at(time).position) - anomaly0_;
    // The eccentric anomaly counts whole revolutions as the time does, E = √α χ, and the true
    // anomaly follows it without a jump: ν = E + 2 atan(β sin E / (1 − β cos E)),
    // β = e/(1 + √(1 − e²)).
    const double turns = std::floor(time / *period_);
    const double chi =
        solveUniversal(start_, std::sqrt(kEarthGmKm3PerS2) * (time - *period_ * turns)).chi;
    const double root = std::sqrt(start_.alpha);
    const double beta =
        kind_ == OrbitKind::Circle ? 0.0 : e_ / (1.0 + std::sqrt(p_ * start_.alpha));
    const auto trueAnomaly = [beta](double E) {
        return E + 2.0 * std::atan(beta * std::sin(E) / (1.0 - beta * std::cos(E)));
    };
    const double start = root * chi0_;
    return trueAnomaly(start + root * chi + kTwoPi * turns) - trueAnomaly(start);
}

double Orbit::perigeeSweep() const
{
    if (!closed())
        return -anomaly0_;
    return anomaly0_ == 0.0 ? 0.0 : kTwoPi - anomaly0_;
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
