// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchModel.h"

#include <gtest/gtest.h>

using namespace curves;

namespace {

// Takes LaunchModel through its phases: Ready before a launch, Flying while ticks add flight time,
// Paused while only step() adds it, and Landed or Escaped once a path ends. A tick takes screen
// seconds and multiplies them by the time speed and kFlightSecondsPerScreenSecond; a step adds
// kStepSeconds times the time speed. The state is the orbit evaluated at the flight time. A
// restart or a new height goes back to Ready at time 0, and a launch always begins at time 0.
TEST(LaunchModel, StartsOnTheCircleAt300KmWaitingForTheLaunch)
{
    LaunchModel model;
    EXPECT_EQ(model.height(), 300.0);
    EXPECT_EQ(model.speed(), Orbit::circularSpeed(300.0));
    EXPECT_EQ(model.orbit().kind(), OrbitKind::Circle);
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    EXPECT_EQ(model.timeSpeed(), 1);
    model.tick(1.0);
    EXPECT_EQ(model.flightTime(), 0.0);
}

TEST(LaunchModel, FliesPausesStepsAndRestarts)
{
    LaunchModel model;
    model.setSpeed(9.0);
    model.launch();
    EXPECT_EQ(model.phase(), FlightPhase::Flying);
    model.tick(0.5);
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond);

    model.step(); // only while paused
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond);
    model.togglePause();
    EXPECT_EQ(model.phase(), FlightPhase::Paused);
    model.tick(1.0);
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond);
    // The time speed scales steps as well as ticks. From here one step adds 10 kStepSeconds, and
    // the later tick of 0.1 s counts as a full second at normal speed.
    model.setTimeSpeed(10);
    model.step();
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond +
                                             10 * LaunchModel::kStepSeconds);
    EXPECT_EQ(model.phase(), FlightPhase::Paused);
    model.togglePause();
    model.tick(0.1);
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond +
                                             10 * LaunchModel::kStepSeconds +
                                             0.1 * 10 * LaunchModel::kFlightSecondsPerScreenSecond);
    const OrbitState state = model.state();
    // Exact equality holds because the state is the same orbit evaluated at the same time.
    EXPECT_EQ(state.position.x, model.orbit().at(model.flightTime()).position.x);

    model.restart();
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    EXPECT_EQ(model.flightTime(), 0.0);
    model.togglePause(); // nothing to pause
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    model.launch();
    model.tick(0.2);
    model.launch(); // again from the launch point
    EXPECT_EQ(model.flightTime(), 0.0);
}

TEST(LaunchModel, ANewSpeedOrHeightIsANewPathFromTheLaunchPoint)
{
    LaunchModel model;
    model.launch();
    model.tick(1.0);
    model.setHeight(1000.0);
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    EXPECT_EQ(model.flightTime(), 0.0);
    EXPECT_EQ(model.orbit().launchHeight(), 1000.0);
    // The speed stays as chosen: now above the circular speed of the new height.
    EXPECT_EQ(model.speed(), Orbit::circularSpeed(300.0));
    EXPECT_EQ(model.orbit().kind(), OrbitKind::Ellipse);
    // About 7.73 km/s is kept, while a circle at 1000 km needs only about 7.35 km/s, so the launch
    // point is the lowest point of the ellipse.
    EXPECT_EQ(model.orbit().launchRadius(), model.orbit().perigeeRadius());

    // Values out of range are moved to the nearest limit and not refused.
    model.setSpeed(25.0);
    EXPECT_EQ(model.speed(), LaunchModel::kMaxSpeed);
    model.setHeight(-5.0);
    EXPECT_EQ(model.height(), 0.0);
    model.setHeight(1e6);
    EXPECT_EQ(model.height(), LaunchModel::kMaxHeight);
    model.setTimeSpeed(0);
    EXPECT_EQ(model.timeSpeed(), 1);
}

TEST(LaunchModel, AFallEndsAtTheImpact)
{
    LaunchModel model;
    model.setSpeed(5.0);
    model.launch();
    // At 5 km/s from 300 km the path meets the ground, so the optional holds a value and the loop
    // below ends.
    const double impact = *model.orbit().impactTime();
    while (model.phase() == FlightPhase::Flying)
        model.tick(1.0 / 60);
    EXPECT_EQ(model.phase(), FlightPhase::Landed);
    // The tick that would pass the impact is cut short at it, so the times match exactly and not
    // just to within 1/60 of a screen second.
    EXPECT_EQ(model.flightTime(), impact);
    EXPECT_NEAR(model.state().radius(), kEarthRadiusKm, 1e-9 * kEarthRadiusKm);
    model.tick(1.0);
    EXPECT_EQ(model.flightTime(), impact);

    // From the ground below the circular speed it is down at the launch.
    model.setHeight(0.0);
    model.launch();
    EXPECT_EQ(model.phase(), FlightPhase::Landed);
    EXPECT_EQ(model.flightTime(), 0.0);
}

TEST(LaunchModel, AnOpenPathEndsAtTheEdgeOfThePicture)
{
    LaunchModel model;
    // 13 km/s exceeds the escape speed at 300 km, about 10.93 km/s, so the path is open. The time
    // speed of 100 only reduces the number of ticks needed.
    model.setSpeed(13.0);
    model.setTimeSpeed(100);
    model.launch();
    while (model.phase() == FlightPhase::Flying)
        model.tick(1.0 / 60);
    EXPECT_EQ(model.phase(), FlightPhase::Escaped);
    EXPECT_NEAR(model.state().radius(), LaunchModel::kViewRadii * kEarthRadiusKm, 1e-6);

    // A closed path flies on and on, far out too.
    for (const double speed : {9.0, 10.9}) {
        // 10.9 km/s is just below the escape speed. The path goes out more than a million km but
        // is closed, so distance alone must not end the flight.
        model.setSpeed(speed);
        model.launch();
        model.tick(1e6);
        EXPECT_EQ(model.phase(), FlightPhase::Flying) << speed;
    }
}

} // namespace
