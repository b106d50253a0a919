// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchModel.h"

#include <algorithm>
#include <cmath>

namespace curves {

// Flies a body along one Orbit by means of a clock and a phase. Changes of speed, height or angle
// pass through newPath, which replaces the orbit, recomputes its end and returns to Ready. While
// flying, tick moves the clock, and while paused, step does; both go through advance, which stops
// it at the end time.
std::optional<double> flightEnd(const Orbit &orbit)
{
    if (const auto impact = orbit.impactTime())
        return impact;
    return orbit.timeToReach(LaunchModel::kViewRadii * kEarthRadiusKm);
}

LaunchModel::LaunchModel()
    : orbit_(Orbit::circularSpeed(kDefaultHeight), kDefaultHeight), endTime_(flightEnd(orbit_))
{
}

void LaunchModel::newPath(double speed, double height, double angle)
{
    orbit_ = Orbit(std::clamp(speed, 0.0, kMaxSpeed), std::clamp(height, 0.0, kMaxHeight),
                   std::clamp(angle, -kMaxAngle, kMaxAngle));
    // Must follow the new orbit_, or advance would stop the flight at the old path's end.
    endTime_ = flightEnd(orbit_);
    restart();
}

void LaunchModel::setSpeed(double kmPerS)
{
    newPath(kmPerS, height(), angle());
}

void LaunchModel::setHeight(double km)
{
    newPath(speed(), km, angle());
}

void LaunchModel::setAngle(double degrees)
{
    newPath(speed(), height(), degrees);
}

void LaunchModel::setLaunch(double kmPerS, double km, double degrees)
{
    newPath(kmPerS, km, degrees);
}

void LaunchModel::setLaunchVelocity(Vector2 kmPerS)
{
    const double speed = std::round(length(kmPerS) * 100.0) / 100.0;
    // A backward velocity (−3, 4) gives speed 5 and 127°, which newPath clamps to 90°.
    const double degrees = std::round(std::atan2(kmPerS.y, kmPerS.x) * 180.0 / M_PI);
    newPath(speed, height(), degrees);
}

void LaunchModel::setTimeSpeed(int factor)
{
    timeSpeed_ = std::max(1, factor);
}

void LaunchModel::launch()
{
    const auto &kept = kept_.paths();
    // Only the last kept path is compared, so launching A, B, A keeps three. Exact equality is
    // enough, as unchanged settings are the same stored numbers.
    const bool again = !kept.empty() && kept.back().orbit.launchSpeed() == speed() &&
                       kept.back().orbit.launchHeight() == height() &&
                       kept.back().orbit.launchAngle() == angle();
    if (!again)
        kept_.keep(orbit_);
    time_ = 0.0;
    phase_ = FlightPhase::Flying;
    // Launched from the surface below the circular speed, the body is down at once.
    advance(0.0);
}

void LaunchModel::togglePause()
{
    if (phase_ == FlightPhase::Flying)
        phase_ = FlightPhase::Paused;
    else if (phase_ == FlightPhase::Paused)
        phase_ = FlightPhase::Flying;
}

void LaunchModel::step()
{
    if (phase_ == FlightPhase::Paused)
        advance(kStepSeconds * timeSpeed_);
}

void LaunchModel::restart()
{
    time_ = 0.0;
    phase_ = FlightPhase::Ready;
}

void LaunchModel::tick(double screenSeconds)
{
    // At time speed 10, a tick of 0.02 s advances the flight by 0.02 · 540 · 10 = 108 s.
    if (phase_ == FlightPhase::Flying)
        advance(screenSeconds * kFlightSecondsPerScreenSecond * timeSpeed_);
}

void LaunchModel::advance(double flightSeconds)
{
    time_ += flightSeconds;
    // Without an end time the clock runs on. flightEnd prefers the impact to the edge of the
    // picture, so an orbit with an impact time can only have landed here.
    if (endTime_ && time_ >= *endTime_) {
        time_ = *endTime_;
        phase_ = orbit_.impactTime() ? FlightPhase::Landed : FlightPhase::Escaped;
    }
}

} // namespace curves
