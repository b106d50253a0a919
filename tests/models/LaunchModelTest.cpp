// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchModel.h"
#include "KeptPaths.h"

#include <gtest/gtest.h>

using namespace curves;

namespace {

// Ticks a flight on at 60 frames a second until it ends, for at most `limit` ticks: a flight
// that never ends fails the test instead of hanging it.
void flyToTheEnd(LaunchModel &model, int limit = 100000)
{
    // A model that has not been launched, or that landed at its launch, is not Flying, so the loop
    // body never runs; callers must launch first. The default limit is 100000 / 60, about 1667
    // screen seconds, which the time speed then stretches into flight time.
    for (int i = 0; i < limit && model.phase() == FlightPhase::Flying; ++i)
        model.tick(1.0 / 60);
}

TEST(LaunchModel, StartsOnTheCircleAt300KmWaitingForTheLaunch)
{
    LaunchModel model;
    EXPECT_EQ(model.height(), 300.0);
    // Exact equality holds because the default speed is the very value circularSpeed returns, with
    // no rounding step in between.
    EXPECT_EQ(model.speed(), Orbit::circularSpeed(300.0));
    EXPECT_EQ(model.orbit().kind(), OrbitKind::Circle);
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    EXPECT_EQ(model.timeSpeed(), 1);
    // Before a launch a tick must not move the clock, or the flight would start part of the way
    // along its path.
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
    // A tick takes screen seconds and scales them by the constant and by the time speed, which is
    // still 1 here.
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond);

    model.step(); // only while paused
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond);
    model.togglePause();
    EXPECT_EQ(model.phase(), FlightPhase::Paused);
    model.tick(1.0);
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond);
    // The time speed can change while paused, and it scales a step as well as a tick: one step at
    // 10 adds 10 * kStepSeconds.
    model.setTimeSpeed(10);
    model.step();
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond +
                                             10 * LaunchModel::kStepSeconds);
    EXPECT_EQ(model.phase(), FlightPhase::Paused);
    model.togglePause();
    model.tick(0.1);
    // The three terms are the first tick at time speed 1, the single step at 10 and the last tick
    // at 10. The earlier step while flying and the tick while paused added nothing.
    EXPECT_DOUBLE_EQ(model.flightTime(), 0.5 * LaunchModel::kFlightSecondsPerScreenSecond +
                                             10 * LaunchModel::kStepSeconds +
                                             0.1 * 10 * LaunchModel::kFlightSecondsPerScreenSecond);
    // The state is the orbit evaluated at the flight time, not a position summed up tick by tick,
    // so it matches without a tolerance.
    const OrbitState state = model.state();
    EXPECT_EQ(state.position.x, model.orbit().at(model.flightTime()).position.x);

    model.restart();
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    EXPECT_EQ(model.flightTime(), 0.0);
    model.togglePause(); // nothing to pause
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    model.launch();
    model.tick(0.2);
    // Launching in mid-flight sets the clock back to zero instead of being ignored.
    model.launch(); // again from the launch point
    EXPECT_EQ(model.flightTime(), 0.0);
}

TEST(LaunchModel, ANewSpeedOrHeightIsANewPathFromTheLaunchPoint)
{
    LaunchModel model;
    model.launch();
    model.tick(1.0);
    // Changing the path during a flight ends that flight: the old flight time would mean a
    // different point on the new orbit.
    model.setHeight(1000.0);
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    EXPECT_EQ(model.flightTime(), 0.0);
    EXPECT_EQ(model.orbit().launchHeight(), 1000.0);
    // The speed stays as chosen: now above the circular speed of the new height.
    EXPECT_EQ(model.speed(), Orbit::circularSpeed(300.0));
    // The kept speed is about 7.73 km/s, while a circle at 1000 km needs about 7.35 km/s. The
    // launch is therefore faster than circular and its point becomes the perigee.
    EXPECT_EQ(model.orbit().kind(), OrbitKind::Ellipse);
    EXPECT_EQ(model.orbit().launchRadius(), model.orbit().perigeeRadius());

    // Values out of range are clamped to the nearest limit, not refused: speed and height to their
    // maximum, a negative height to the ground, and a time speed of 0 to 1.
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
    // Dereferencing needs an orbit that meets the ground; 5 km/s at 300 km is far enough below the
    // circular speed for that.
    const double impact = *model.orbit().impactTime();
    flyToTheEnd(model);
    EXPECT_EQ(model.phase(), FlightPhase::Landed);
    // The last tick is cut short at the impact. Without that the clock would overrun by up to one
    // tick and the body would end below the surface.
    EXPECT_EQ(model.flightTime(), impact);
    EXPECT_NEAR(model.state().radius(), kEarthRadiusKm, 1e-9 * kEarthRadiusKm);
    model.tick(1.0);
    EXPECT_EQ(model.flightTime(), impact);

    // From the ground below the circular speed it is down at the launch.
    model.setHeight(0.0);
    // The speed is still 5 km/s, so the impact time is 0 and launch() itself goes to Landed, with
    // no tick needed.
    model.launch();
    EXPECT_EQ(model.phase(), FlightPhase::Landed);
    EXPECT_EQ(model.flightTime(), 0.0);
}

TEST(LaunchModel, AnOpenPathEndsAtTheEdgeOfThePicture)
{
    LaunchModel model;
    model.setSpeed(13.0);
    model.setTimeSpeed(100);
    model.launch();
    flyToTheEnd(model);
    EXPECT_EQ(model.phase(), FlightPhase::Escaped);
    EXPECT_NEAR(model.state().radius(), LaunchModel::kViewRadii * kEarthRadiusKm, 1e-6);

    // A closed path flies on and on, far out too.
    for (const double speed : {9.0, 10.9}) {
        // Both speeds are below the escape speed of about 10.93 km/s. At 10.9 km/s the apogee is
        // near 180 Earth radii, far outside the picture, so leaving the picture must not end a
        // closed flight. The single huge tick, at time speed 100, covers many revolutions.
        model.setSpeed(speed);
        model.launch();
        model.tick(1e6);
        EXPECT_EQ(model.phase(), FlightPhase::Flying) << speed;
    }
}

TEST(LaunchModel, KeepsTheAngleAcrossNewSpeedsAndHeights)
{
    LaunchModel model;
    EXPECT_EQ(model.angle(), 0.0);
    model.setAngle(30.0);
    model.setSpeed(7.0);
    model.setHeight(35786.0);
    EXPECT_EQ(model.angle(), 30.0);
    EXPECT_EQ(model.height(), 35786.0);
    EXPECT_EQ(model.orbit().launchAngle(), 30.0);
    // Angles are clamped to -90..90, not wrapped: -200 becomes -90, not 160. The setter does not
    // round either, so -45.5 stays as it is.
    for (const auto &[asked, kept] : {std::pair{91.0, 90.0}, {-200.0, -90.0}, {-45.5, -45.5}}) {
        model.setAngle(asked);
        EXPECT_EQ(model.angle(), kept) << asked;
    }
    model.setLaunch(11.2, 200.0, -5.0);
    EXPECT_EQ(model.speed(), 11.2);
    EXPECT_EQ(model.height(), 200.0);
    EXPECT_EQ(model.angle(), -5.0);
    EXPECT_EQ(model.phase(), FlightPhase::Ready);
    model.setHeight(45000.0);
    EXPECT_EQ(model.height(), 40000.0);
}

// A velocity drawn at the launch point, as the window's arrow gives it, in steps of 0,01 km/s
// and 1 degree.
TEST(LaunchModel, TakesADrawnVelocityInSteps)
{
    // The length gives the speed and the direction the angle, then both are rounded and clamped.
    // (6, 8) has length 10 and direction 53.13, kept as 53. (-1, 1) has length 1.414 and direction
    // 135, kept as 1.41 and 90, since a launch cannot point backwards. The zero vector has no
    // direction and gets angle 0.
    const struct {
        Vector2 drawn;
        double speed;
        double angle;
    } cases[] = {
        {{7.912, 0.0}, 7.91, 0.0}, {{6.0, 8.0}, 10.0, 53.0},  {{6.0, -8.0}, 10.0, -53.0},
        {{0.0, 3.004}, 3.0, 90.0}, {{-1.0, 1.0}, 1.41, 90.0}, {{-1.0, -0.1}, 1.0, -90.0},
        {{30.0, 0.0}, 20.0, 0.0},  {{0.0, 0.0}, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        LaunchModel model;
        model.setLaunchVelocity(c.drawn);
        EXPECT_DOUBLE_EQ(model.speed(), c.speed) << c.drawn.x << ", " << c.drawn.y;
        EXPECT_EQ(model.angle(), c.angle) << c.drawn.x << ", " << c.drawn.y;
        EXPECT_EQ(model.height(), LaunchModel::kDefaultHeight);
    }
}

// Newton's figure and more: eight paths at most, the oldest going first, each with the number of
// its launch; the third law's table only of the closed ones.
TEST(KeptPaths, KeepEightTheOldestGoingFirst)
{
    KeptPaths kept;
    const double speeds[] = {6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 9.5, 10.5};
    for (const double v : speeds)
        kept.keep(Orbit(v, 300.0));
    ASSERT_EQ(kept.paths().size(), 8u);
    // Ten paths were kept, so 6 and 7 km/s dropped out. The rest keep their launch numbers, 3 to
    // 10, and are not renumbered.
    EXPECT_EQ(kept.paths().front().orbit.launchSpeed(), 8.0);
    EXPECT_EQ(kept.paths().front().number, 3);
    EXPECT_EQ(kept.paths().back().orbit.launchSpeed(), 10.5);
    EXPECT_EQ(kept.paths().back().number, 10);
    // Closed: 8, 9, 10, 9,5 and 10,5 km/s; 11, 12 and 13 km/s are hyperbolas at 300 km.
    const auto table = kept.thirdLawTable();
    ASSERT_EQ(table.size(), 5u);
    // The rows follow the launch order, not the speed: after 8, 9 and 10 km/s the fourth closed
    // path is 9.5.
    EXPECT_EQ(table[3].period, *Orbit(9.5, 300.0).period());
    kept.clear();
    EXPECT_TRUE(kept.paths().empty());
    // Clearing also restarts the numbering.
    kept.keep(Orbit(7.0, 300.0));
    EXPECT_EQ(kept.paths().front().number, 1);
}

TEST(LaunchModel, KeepsEachNewPathItLaunches)
{
    LaunchModel model;
    EXPECT_TRUE(model.keptPaths().paths().empty());
    model.setSpeed(9.0);
    model.launch();
    // Launching an unchanged orbit flies it again but adds no second entry.
    model.launch(); // the same path again
    model.setAngle(10.0);
    model.launch();
    ASSERT_EQ(model.keptPaths().paths().size(), 2u);
    EXPECT_EQ(model.keptPaths().paths()[0].orbit.launchAngle(), 0.0);
    EXPECT_EQ(model.keptPaths().paths()[1].orbit.launchAngle(), 10.0);
    model.clearKeptPaths();
    EXPECT_TRUE(model.keptPaths().paths().empty());
    // The kept paths are separate from the current flight, so clearing them does not disturb it.
    EXPECT_EQ(model.phase(), FlightPhase::Flying);
}

TEST(LaunchModel, AnAngledFlightEndsWhereItsOrbitSays)
{
    struct Case {
        double speed;
        double height;
        double angle;
        FlightPhase end;
    };
    // The first case is faster than circular, yet its tilt puts the perigee near 4680 km from the
    // centre, inside Earth. The last dives at first but passes about 116 km above the ground and
    // then leaves.
    for (const Case c :
         {Case{8.0, 300.0, 20.0, FlightPhase::Landed}, Case{5.0, 300.0, 90.0, FlightPhase::Landed},
          Case{3.0, 0.0, -30.0, FlightPhase::Landed}, Case{12.0, 300.0, 90.0, FlightPhase::Escaped},
          Case{11.5, 300.0, -10.0, FlightPhase::Escaped}}) {
        LaunchModel model;
        model.setLaunch(c.speed, c.height, c.angle);
        model.setTimeSpeed(100);
        model.launch();
        flyToTheEnd(model);
        EXPECT_EQ(model.phase(), c.end) << c.speed << " at " << c.angle;
        const double radius = model.state().radius();
        // A flight ends either on the surface or at ten radii, so the final radius confirms that
        // the phase matches the position.
        EXPECT_NEAR(radius, c.end == FlightPhase::Landed ? kEarthRadiusKm : 10 * kEarthRadiusKm,
                    1e-6 * radius)
            << c.speed << " at " << c.angle;
    }
}

} // namespace
