// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ticks.h"

#include <MotionModels.h>

#include <gtest/gtest.h>

#include <array>

namespace curves {
namespace {

// Checks the experiment model's flights against fixed positions, together with its rules for
// pausing, choosing a speed and reopening. The usual order is open, chooseSpeed, launch, then
// ticks. Opening or choosing a speed leaves the model paused; a launch ends the pause and puts the
// position at the launch point. The angle that drives the curve is separate from the position: a
// launch leaves it alone, opening resets it, and the demonstration model advances the same one.
// Several tests therefore tell the two apart by where the next flight's first move lands.
constexpr Point kLaunchPoint{437, 243};

using Outcome = FlightOutcome;

struct Launch {
    int speedIndex;
    std::vector<Point> positions; // ticks 1 to 5, the first being the launch's own
    Outcome shown;
    // Holds the two outcomes that are not shown. Order matters in the comparison: they follow the
    // shown one in the cycle Orbit, EscapeFromEarth, EscapeFromSun, so EscapeFromEarth is paired
    // with EscapeFromSun, then Orbit.
    std::array<Outcome, 2> hidden;
};

void PrintTo(const Launch &c, std::ostream *out)
{
    *out << "speed " << c.speedIndex;
}

class ExperimentFirstTicks : public ::testing::TestWithParam<Launch> {};

TEST_P(ExperimentFirstTicks, FirstFiveMovesFromTheLaunchPoint)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(GetParam().speedIndex);

    model.launch();
    const auto moves = runTicks(5, [&] { return model.tick(); });
    EXPECT_EQ(newPositions(moves), GetParam().positions);
    // The first move starts at the launch point, although a fresh model stood at (0, 0) until the
    // launch.
    Point old = kLaunchPoint;
    for (const auto &move : moves) {
        ASSERT_TRUE(move);
        EXPECT_EQ(move->shown, GetParam().shown);
        EXPECT_EQ(move->hidden, GetParam().hidden);
        EXPECT_EQ(move->oldPos, old);
        old = move->newPos;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ExperimentFirstTicks,
                         ::testing::Values(
                             // the fifth move has equal old and new positions and is still a move
                             Launch{0,
                                    {{412, 211}, {413, 212}, {413, 213}, {414, 214}, {414, 214}},
                                    Outcome::Orbit,
                                    {Outcome::EscapeFromEarth, Outcome::EscapeFromSun}},
                             Launch{1,
                                    {{1, 520}, {22, 519}, {42, 517}, {60, 516}, {77, 514}},
                                    Outcome::EscapeFromEarth,
                                    {Outcome::EscapeFromSun, Outcome::Orbit}},
                             Launch{2,
                                    {{247, 595}, {245, 594}, {244, 593}, {243, 592}, {242, 591}},
                                    Outcome::EscapeFromSun,
                                    {Outcome::Orbit, Outcome::EscapeFromEarth}}));

// One flight that ends: the number of ticks that move, and the last two positions reached.
struct Escape {
    int speedIndex;
    std::size_t moves;
    Point secondLast;
    Point last;
};

void PrintTo(const Escape &c, std::ostream *out)
{
    *out << "speed " << c.speedIndex;
}

class ExperimentFlightEnd : public ::testing::TestWithParam<Escape> {};

TEST_P(ExperimentFlightEnd, LastMovesThenStillForEver)
{
    const Escape &escape = GetParam();
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(escape.speedIndex);
    model.launch();
    // The 50 extra ticks, 185 in all for speed 1, must show that the flight stays at rest after
    // its last move.
    const auto moves = runTicks(static_cast<int>(escape.moves) + 50, [&] { return model.tick(); });

    expectFlightEnd(moves, escape.moves, escape.secondLast, escape.last);
}

// Speed 0 is absent because its flight is an orbit. The row for speed 1 has the same figures as
// the demonstration's parabola.
INSTANTIATE_TEST_SUITE_P(Speeds, ExperimentFlightEnd,
                         ::testing::Values(Escape{1, 135, {560, -26240}, {560, 36248}},
                                           Escape{2, 161, {-23071, 326}, {385948, 325}}));

TEST(ExperimentModel, SecondEscapeFromEarthContinuesFromTheSharedAngle)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(1);
    model.launch();
    // 140 ticks outlast the 135 moves of this flight, so the angle is at its end when the second
    // launch comes.
    runTicks(140, [&] { return model.tick(); });

    model.launch();
    const auto first = model.tick();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->oldPos, kLaunchPoint);
    // The position went back to the launch point but the angle did not, so the second flight
    // begins far out on the curve and is over after this single move.
    EXPECT_EQ(first->newPos, (Point{562, 11271}));
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(model.tick());
}

TEST(ExperimentModel, ANewWindowIsPausedUntilLaunch)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    // open() returns the current position, which in fresh models is (0, 0) and not the launch
    // point.
    EXPECT_EQ(model.open(), (Point{0, 0}));
    EXPECT_TRUE(model.paused());
    // Choosing a speed does not start anything; the ticks stay empty until a launch.
    model.chooseSpeed(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(model.tick());
    EXPECT_EQ(model.position(), (Point{0, 0}));
}

TEST(ExperimentModel, LaunchWithoutSpeedResetsThePositionButNeverMoves)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    // -1 selects no speed. The launch still ends the pause and sets the position, so a model that
    // is not paused may nevertheless stand still.
    model.chooseSpeed(-1);
    model.launch();
    EXPECT_FALSE(model.paused());
    EXPECT_FALSE(model.tick());
    EXPECT_FALSE(model.tick());
    EXPECT_EQ(model.position(), kLaunchPoint);
}

TEST(ExperimentModel, APausedTickChangesNothing)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(1);
    model.launch();
    // One tick moves the sprite to the first point, (1, 520), and the angle on by one step.
    model.tick();
    model.pause();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(model.tick());
    EXPECT_EQ(model.position(), (Point{1, 520}));
    // The shared angle stood still too: the next flight goes on with the second point, as if
    // the paused ticks never happened.
    model.launch();
    EXPECT_EQ(model.tick()->newPos, (Point{22, 519}));
}

TEST(ExperimentModel, PickingASpeedStopsTheFlightAtOnce)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(0);
    model.launch();
    // Two ticks bring the orbit to (413, 212). Choosing another speed must pause there, without a
    // jump to the launch point.
    runTicks(2, [&] { return model.tick(); });
    const Point stopped = model.position();
    model.chooseSpeed(2);
    EXPECT_TRUE(model.paused());
    EXPECT_FALSE(model.tick());
    EXPECT_EQ(model.position(), stopped);
}

TEST(ExperimentModel, ANewFlightStartsFromTheLaunchPointNotTheLastOrbitPosition)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(0);
    model.launch();
    // The orbit is left well under way. The escape still begins with its first point, (1, 520), so
    // neither the orbit's position nor its 30 ticks carry over into it.
    runTicks(30, [&] { return model.tick(); });
    model.chooseSpeed(1);
    model.launch();
    const auto first = model.tick();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->oldPos, kLaunchPoint);
    EXPECT_EQ(first->newPos, (Point{1, 520}));
}

TEST(ExperimentModel, ReopeningKeepsSpeedAndPositionButPausesAndResetsTheAngle)
{
    MotionModels models;
    ExperimentModel &model = models.experiment();
    model.open();
    model.chooseSpeed(1);
    model.launch();
    // The fifth point of this flight is (77, 514), which the reopened window must report.
    runTicks(5, [&] { return model.tick(); });
    // The first patch of the new window is saved where the last flight left the sprite.
    EXPECT_EQ(model.open(), (Point{77, 514}));
    EXPECT_FALSE(model.tick());
    // The kept speed flies again, from the angle that creation put back at the start.
    model.launch();
    EXPECT_EQ(model.tick()->newPos, (Point{1, 520}));
}

TEST(ExperimentModel, SharesTheDemonstrationAngle)
{
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.open();
    demo.placeAtStart();

    ExperimentModel &experiment = models.experiment();
    // Opening resets the shared angle, so it has to come before the ticks that are counted here.
    // The demonstration itself has not ticked yet.
    experiment.open();
    experiment.chooseSpeed(1);
    experiment.launch();
    runTicks(4, [&] { return experiment.tick(); });

    // Four steps of the one angle later, the demonstration's parabola goes on at its fifth point.
    EXPECT_EQ(demo.tick(DemoLaw::Parabola)->newPos, (Point{77, 514}));
}

} // namespace
} // namespace curves
