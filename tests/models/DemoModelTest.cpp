// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ticks.h"

#include <MotionModels.h>

#include <gtest/gtest.h>

#include <climits>

namespace curves {
namespace {

// Checks the demonstration model against fixed pixel positions: the first five moves under each of
// four laws, the last two moves of the flights that end, and the state left when nothing moves.
// Each test opens the model and calls placeAtStart() before its first tick. From there a tick
// yields either a move or an empty result, and the moves form a chain in which one's new position
// is the next one's old position. The suites with parameters keep the expected numbers in tables,
// one row for a law.
constexpr Point kStart{348, 36};

struct FirstTicks {
    DemoLaw law;
    std::vector<Point> positions;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing row;
// without it the struct would be printed as raw bytes.
void PrintTo(const FirstTicks &c, std::ostream *out)
{
    *out << "law " << static_cast<int>(c.law);
}

class DemoFirstTicks : public ::testing::TestWithParam<FirstTicks> {};

TEST_P(DemoFirstTicks, StartAndFirstFiveMovesWithTheLawsCaption)
{
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.open();
    EXPECT_EQ(demo.placeAtStart(), kStart);

    const auto moves = runTicks(5, [&] { return demo.tick(GetParam().law); });
    EXPECT_EQ(newPositions(moves), GetParam().positions);
    Point old = kStart;
    for (const auto &move : moves) {
        // An empty result must end the test here, because the next lines dereference it.
        ASSERT_TRUE(move);
        EXPECT_EQ(move->law, GetParam().law);
        EXPECT_EQ(move->oldPos, old);
        old = move->newPos;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laws, DemoFirstTicks,
    ::testing::Values(
        // the start position does not lie on the circle
        FirstTicks{DemoLaw::Circle, {{338, 156}, {341, 156}, {344, 157}, {347, 158}, {350, 159}}},
        FirstTicks{DemoLaw::Ellipse, {{91, 326}, {91, 325}, {90, 324}, {90, 323}, {89, 322}}},
        FirstTicks{DemoLaw::Parabola, {{1, 520}, {22, 519}, {42, 517}, {60, 516}, {77, 514}}},
        FirstTicks{DemoLaw::Hyperbola,
                   {{269, -234}, {268, -220}, {267, -207}, {266, -194}, {265, -182}}}));

struct Flight {
    DemoLaw law;
    std::size_t moves;
    Point secondLast;
    Point last;
};

void PrintTo(const Flight &c, std::ostream *out)
{
    *out << "law " << static_cast<int>(c.law);
}

class DemoFlightEnd : public ::testing::TestWithParam<Flight> {};

TEST_P(DemoFlightEnd, LastMovesFarOutsideThenStillForEver)
{
    const Flight &flight = GetParam();
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.open();
    demo.placeAtStart();

    // Runs 50 ticks beyond the expected last move, 185 for the parabola, so that a flight that
    // fails to stop is noticed.
    const auto moves =
        runTicks(static_cast<int>(flight.moves) + 50, [&] { return demo.tick(flight.law); });
    expectFlightEnd(moves, flight.moves, flight.secondLast, flight.last);
    EXPECT_EQ(demo.position(), flight.last);
}

// Only the two open curves are listed.
INSTANTIATE_TEST_SUITE_P(
    Laws, DemoFlightEnd,
    ::testing::Values(Flight{DemoLaw::Parabola, 135, {560, -26240}, {560, 36248}},
                      Flight{DemoLaw::Hyperbola, 193, {-43847, 310}, {44387, 310}}));

TEST(DemoModel, AnyOtherLawNeverMoves)
{
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.open();
    demo.placeAtStart();
    for (int law : {0, 5, -1, INT_MIN, INT_MAX})
        EXPECT_FALSE(demo.tick(static_cast<DemoLaw>(law))) << law;
    EXPECT_EQ(demo.position(), kStart);
    // The angle did not move either: the circle still starts as in a fresh opening.
    EXPECT_EQ(demo.tick(DemoLaw::Circle)->newPos, (Point{338, 156}));
}

TEST(DemoModel, EveryOpeningStartsAfreshWhateverRanBefore)
{
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.open();
    demo.placeAtStart();
    // 200 ticks outlast the parabola's 135 moves, so the model has come to rest at the far end
    // before the experiment runs. The new opening has to undo the effects of both.
    runTicks(200, [&] { return demo.tick(DemoLaw::Parabola); });

    ExperimentModel &experiment = models.experiment();
    experiment.open();
    experiment.chooseSpeed(1);
    experiment.launch();
    runTicks(20, [&] { return experiment.tick(); });

    demo.open();
    EXPECT_EQ(demo.placeAtStart(), kStart);
    // The parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(newPositions(runTicks(2, [&] { return demo.tick(DemoLaw::Parabola); })),
              (std::vector<Point>{{1, 520}, {22, 519}}));
}

} // namespace
} // namespace curves
