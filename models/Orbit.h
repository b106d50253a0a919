// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Fall: launched at no speed, the body falls straight down (an ellipse squeezed to a segment).
enum class OrbitKind { Circle, Ellipse, Parabola, Hyperbola, Fall };

// The path of a body launched horizontally with speed v from height h above Earth: the conic
// with Earth's centre at a focus,
//   e = v²(R+h)/GM − 1,
// the launch point its perigee for e >= 0 and its apogee for e < 0 (then |e| is the
// eccentricity). The launch point lies at (0, R+h) and the body starts along +x, so it flies
// clockwise. Positions in time are exact: Kepler's equation E − e sin E = M for a closed path,
// Barker's equation for the parabola and e sinh H − H = M for the hyperbola, each solved by
// Newton's method to full double precision. A speed within rounding of the circular or the
// escape speed is taken as that speed, so the circle and the parabola can be flown exactly.
class Orbit {
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a launch is said speed first.
    Orbit(double speedKmPerS, double heightKm);

    // v₁ = √(GM/(R+h)) and v₂ = √(2GM/(R+h)).
    static double circularSpeed(double heightKm);
    static double escapeSpeed(double heightKm);

    double launchSpeed() const { return speed_; }
    double launchHeight() const { return height_; }
    double launchRadius() const { return r0_; }

    double eccentricity() const { return e_; }
    OrbitKind kind() const { return kind_; }
    bool closed() const { return e_ < 1.0 || kind_ == OrbitKind::Fall; }
    // Whether the launch point is the perigee (else the apogee).
    bool launchedAtPerigee() const { return atPerigee_; }

    // 2π√(a³/GM) for a closed path.
    std::optional<double> period() const;
    // The nearest and farthest distances from Earth's centre along the whole conic (the
    // nearest may lie inside Earth); no farthest for an open path.
    double perigeeRadius() const;
    std::optional<double> apogeeRadius() const;

    OrbitState at(double time) const;

    // When the body first reaches Earth's surface, if it does.
    std::optional<double> impactTime() const;
    // When an open path first reaches the given distance from Earth's centre.
    std::optional<double> timeToReach(double radiusKm) const;

    // The point of the conic at the given angle swept from the launch point in the direction
    // of flight (none where an open path does not reach). A fall has a segment, not angles:
    // its points are those of at().
    std::optional<Vector2> pointAtSweep(double sweep) const;
    // The angle swept from the launch point by the given time, counting whole revolutions.
    double sweepAt(double time) const;
    // The largest sweep an open path tends to, either side of its perigee.
    std::optional<double> sweepLimit() const;

private:
    // The state from its position and velocity in the perifocal frame (x towards the perigee,
    // y along the flight there).
    OrbitState fromPerifocal(double time, Vector2 position, Vector2 velocity) const;
    // The eccentric anomaly E in [0, 2π) of a mean anomaly M in [0, 2π).
    double solveKepler(double meanAnomaly) const;
    // The hyperbolic anomaly H of a mean anomaly M.
    double solveHyperbolic(double meanAnomaly) const;
    // tan(ν/2) of the parabola at a time.
    double solveBarker(double time) const;
    // The mean anomaly of a closed path at a time, with the whole revolutions it holds.
    double meanAnomalyAt(double time) const;

    double speed_;
    double height_;
    double r0_;
    double e_;       // the eccentricity, >= 0
    bool atPerigee_; // the launch point is the perigee (else the apogee)
    OrbitKind kind_;
    double p_; // semi-latus rectum h²/GM
    double a_; // |semi-major axis|; unused for the parabola
    double n_; // mean motion √(GM/|a|³), or √(GM/p³) for the parabola
    Vector2 towardsPerigee_;
    Vector2 alongAtPerigee_; // the direction of flight at the perigee
};

} // namespace curves
