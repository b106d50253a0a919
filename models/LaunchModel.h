// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeptPaths.h"
#include "Orbit.h"

namespace curves {

// Where a flight along the path ends: at the impact with Earth's surface, or where an open path
// leaves LaunchModel::kViewRadii Earth radii; a closed path that misses Earth flies for ever.
std::optional<double> flightEnd(const Orbit &orbit);

// Ready: at the launch point, waiting for the launch. Landed: the body met Earth's surface.
// Escaped: an open path took it out to the edge of the picture, never to come back.
enum class FlightPhase { Ready, Flying, Paused, Landed, Escaped };

// The launch window's flight: the speed, height and angle the user chose, the path they give, and
// where along it the body is. Time on screen runs faster than flight time by a fixed scale
// (one circle at 300 km takes about 10 s on screen) times the chosen time speed. The choices
// last for the whole run; opening the window puts the body back at the launch point.
class LaunchModel {
public:
    // Flight seconds per second on screen at time speed ×1.
    static constexpr double kFlightSecondsPerScreenSecond = 540.0;
    // Flight seconds one step of a paused flight advances at time speed ×1.
    static constexpr double kStepSeconds = 60.0;
    // An open path ends where it leaves this many Earth radii, the edge of its picture.
    static constexpr double kViewRadii = 10.0;

    static constexpr double kMaxSpeed = 20.0;     // km/s
    static constexpr double kMaxHeight = 40000.0; // km, above the geostationary height
    static constexpr double kDefaultHeight = 300.0;
    static constexpr double kMaxAngle = 90.0; // degrees either side of the horizontal

    LaunchModel();
    LaunchModel(const LaunchModel &) = delete;
    LaunchModel &operator=(const LaunchModel &) = delete;

    // A new speed (km/s, 0 to 20), height (km, 0 to 40 000) or launch angle (degrees from the
    // local horizontal, −90 to 90, positive upward) is a new path: the body goes back to the
    // launch point. Values outside the ranges are brought into them.
    void setSpeed(double kmPerS);
    void setHeight(double km);
    void setAngle(double degrees);
    // All three at once, as a chosen example sets them.
    void setLaunch(double kmPerS, double km, double degrees);
    // The speed and angle of a velocity drawn at the launch point (km/s, x along the horizontal
    // in the direction of flight, y up), in steps of 0,01 km/s and 1°; a velocity drawn
    // backwards takes the nearer vertical.
    void setLaunchVelocity(Vector2 kmPerS);
    // ×1, ×10 or ×100 (any positive factor); the flight goes on where it is.
    void setTimeSpeed(int factor);

    double speed() const { return orbit_.launchSpeed(); }
    double height() const { return orbit_.launchHeight(); }
    double angle() const { return orbit_.launchAngle(); }
    int timeSpeed() const { return timeSpeed_; }

    // From anywhere: the flight starts again from the launch point. Its path joins the kept
    // ones, unless it is the one launched last.
    void launch();
    // Pauses a flight, or goes on with a paused one; nothing otherwise.
    void togglePause();
    // A paused flight advances by one step; nothing otherwise.
    void step();
    // Back to the launch point, waiting for the launch.
    void restart();
    // A flying body advances by this much time on screen; nothing otherwise.
    void tick(double screenSeconds);

    FlightPhase phase() const { return phase_; }
    const Orbit &orbit() const { return orbit_; }
    double flightTime() const { return time_; }
    OrbitState state() const { return orbit_.at(time_); }
    // The paths launched since the last clearing, this one included once launched.
    const KeptPaths &keptPaths() const { return kept_; }
    void clearKeptPaths() { kept_.clear(); }

private:
    void newPath(double speed, double height, double angle);
    void advance(double flightSeconds);

    Orbit orbit_;
    std::optional<double> endTime_;
    FlightPhase phase_ = FlightPhase::Ready;
    double time_ = 0.0;
    int timeSpeed_ = 1;
    KeptPaths kept_;
};

} // namespace curves
