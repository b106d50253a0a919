// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentModel.h"

#include "StartAngle.h"
#include "Trajectory.h"

namespace curves {

namespace {

// Flies a point along the curve of the chosen speed, one step per unpaused tick. open sets the
// radius, which is zero before it; chooseSpeed pauses, and launch resets the point and lifts the
// pause. Two curves advance the model's own angle, the third the shared one.
constexpr double kLaunchAngle = 5.8;
constexpr Point kLaunchPoint{437, 243};

} // namespace

Point ExperimentModel::open()
{
    radius_ = 150;
    demoAngle_ = kDemoStartAngle;
    paused_ = true;
    return pos_;
}

void ExperimentModel::pause()
{
    paused_ = true;
}

void ExperimentModel::chooseSpeed(int index)
{
    pause();
    speedChoice_ = LaunchSpeed::None;
    // Index 0 becomes V7_9 and 2 becomes V42_1; an index of 3 would give 4, which tick answers
    // with no move.
    if (index >= 0)
        speedChoice_ = static_cast<LaunchSpeed>(wrappingAdd(index, 1));
}

void ExperimentModel::launch()
{
    // Besides placing the body, this brings x and y back within tick's guards, so a flight that
    // had run out can move again.
    pos_ = kLaunchPoint;
    expAngle_ = kLaunchAngle;
    paused_ = false;
}

std::optional<ExperimentMove> ExperimentModel::tick()
{
    if (paused_)
        return std::nullopt;
    const Extended r = extended(radius_);
    const Point old = pos_;
    using Outcome = FlightOutcome;
    switch (speedChoice_) {
    case LaunchSpeed::V7_9: {
        const double b = expAngle_;
        pos_ = {offsetPixel(280, cosine(b) * r), offsetPixel(280, sine(b) * r)};
        expAngle_ = stepAngle(b, +kStep0068);
        return ExperimentMove{
            Outcome::Orbit, {Outcome::EscapeFromEarth, Outcome::EscapeFromSun}, old, pos_};
    }
    case LaunchSpeed::V11_2: {
        if (!(pos_.x <= 600 && pos_.y <= 600))
            return std::nullopt;
        const double a = demoAngle_;
        pos_ = parabolaPoint(sine(a), cosine(a), r);
        demoAngle_ = stepAngle(a, +kStep0098);
        return ExperimentMove{
            Outcome::EscapeFromEarth, {Outcome::EscapeFromSun, Outcome::Orbit}, old, pos_};
    }
    case LaunchSpeed::V42_1: {
        if (!(pos_.x < 680))
            return std::nullopt;
        const double b = expAngle_;
        const Extended c = cosine(b);
        // The height uses 150 + 155 = 305 as its radius. At the launch angle 5.8 the first tick
        // thus jumps from (437, 243) to about (247, 595).
        pos_ = {offsetPixel(325, (sine(b) * r) / c), offsetPixel(325, c * extended(radius_ + 155))};
        expAngle_ = stepAngle(b, -kStep0068);
        return ExperimentMove{
            Outcome::EscapeFromSun, {Outcome::Orbit, Outcome::EscapeFromEarth}, old, pos_};
    }
    default:
        return std::nullopt;
    }
}

} // namespace curves
