// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UniversalKepler.h"

#include <optional>

namespace curves {

// Earth as the launch window takes it: a sphere of radius R with gravitational parameter GM.
constexpr double kEarthRadiusKm = 6371.0;
constexpr double kEarthGmKm3PerS2 = 398600.0;

// A plane vector in km or km/s, Earth's centre at the origin, y upward.
struct Vector2 {
    double x = 0.0;
    double y = 0.0;
};

double length(Vector2 v);

// Where a body is at one moment of its flight.
struct OrbitState {
    double time = 0.0; // s since the launch
    Vector2 position;  // km
    Vector2 velocity;  // km/s
    double radius() const { return length(position); }
    double speed() const { return length(velocity); }
};

// Fall: a straight flight along a line through Earth's centre, launched at no speed or straight
// up or down (an ellipse, parabola or hyperbola squeezed to a segment or a ray).
enum class OrbitKind { Circle, Ellipse, Parabola, Hyperbola, Fall };

// The path of a body launched with speed v from height h above Earth at an angle θ to the
// local horizontal (positive upward): the conic with Earth's centre at a focus found from the
// launch position and velocity,
//   e⃗ = ((v² − GM/r) r⃗ − (r⃗·v⃗) v⃗)/GM,  p = (r⃗ × v⃗)²/GM,  1/a = 2/r − v²/GM.
// Launched horizontally (θ = 0) the launch point is the perigee for v ≥ v₁ and the apogee below
// it, and e = |v²(R+h)/GM − 1|. The launch point lies at (0, R+h) and the body starts along
// (cos θ, sin θ), so a horizontal launch flies clockwise. Positions in time come from Kepler's
// problem in universal variables, exact to rounding for every kind, near e = 1 too. A speed
// within rounding of the circular or the escape speed is taken as that speed, so the circle and
// the parabola can be flown exactly.
class Orbit {
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a launch is said speed first.
    Orbit(double speedKmPerS, double heightKm, double angleDegrees = 0.0);

    // v₁ = √(GM/(R+h)) and v₂ = √(2GM/(R+h)).
    static double circularSpeed(double heightKm);
    static double escapeSpeed(double heightKm);

    double launchSpeed() const { return speed_; }
    double launchHeight() const { return height_; }
    double launchAngle() const { return angle_; } // degrees
    double launchRadius() const { return start_.r0; }

    double eccentricity() const { return e_; }
    OrbitKind kind() const { return kind_; }
    bool closed() const { return start_.alpha > 0.0; }
    // Whether the launch point is the perigee: launched horizontally at v₁ or faster.
    bool launchedAtPerigee() const;

    // The conic's numbers: p = h²/GM, |a| (infinite for a parabola), the unit vector from Earth's
    // centre towards the perigee and the one along the flight there (perpendicular to it).
    double semiLatusRectum() const { return p_; }
    double semiMajorAxis() const;
    Vector2 towardsPerigee() const { return towardsPerigee_; }
    Vector2 alongAtPerigee() const { return alongAtPerigee_; }

    // 2π√(a³/GM) for a closed path.
    std::optional<double> period() const;
    // The nearest and farthest distances from Earth's centre along the whole conic (the
    // nearest may lie inside Earth); no farthest for an open path.
    double perigeeRadius() const;
    std::optional<double> apogeeRadius() const;
    // When the body is at its perigee: for a closed path the first time after the launch, for an
    // open one the only time (before the launch if it is already on its way out). None for a
    // straight flight.
    std::optional<double> perigeeTime() const;

    OrbitState at(double time) const;

    // When the body first reaches Earth's surface, if it does.
    std::optional<double> impactTime() const;
    // When an open path, on its way out, reaches the given distance from Earth's centre.
    std::optional<double> timeToReach(double radiusKm) const;

    // The point of the conic at the given angle swept from the launch point in the direction
    // of flight (none where an open path does not reach). A fall has a segment, not angles:
    // its points are those of at().
    std::optional<Vector2> pointAtSweep(double sweep) const;
    // The angle swept from the launch point by the given time, counting whole revolutions.
    double sweepAt(double time) const;
    // The sweep from the launch point to the perigee: in [0, 2π) for a closed path, of either
    // sign for an open one.
    double perigeeSweep() const;
    // The largest angle an open path tends to, either side of its perigee.
    std::optional<double> sweepLimit() const;

private:
    // The true anomaly of a point: its angle from the perigee in the direction of flight.
    double anomalyOf(Vector2 position) const;
    // The universal anomaly of a point at distance r with r⃗·v⃗ = σ√GM, from the perigee; within
    // (−π/√α, π/√α] for a closed path.
    double chiFromPerigee(double radius, double sigma) const;
    // The flight time over a universal anomaly from the launch point.
    double timeOver(double chi) const;
    // The universal anomaly from the launch to the first point at this distance on the way
    // down (inbound) or up.
    std::optional<double> chiToRadius(double radius, bool inbound) const;

    double speed_;
    double height_;
    double angle_;
    Vector2 position0_;
    Vector2 velocity0_;
    UniversalStart start_{};
    double e_;
    OrbitKind kind_;
    double p_;
    double chi0_; // the launch point's universal anomaly from the perigee
    double anomaly0_;
    std::optional<double> period_;
    Vector2 towardsPerigee_;
    Vector2 alongAtPerigee_;
};

} // namespace curves
