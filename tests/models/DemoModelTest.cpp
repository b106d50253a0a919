#include "Ticks.h"

#include <MotionModels.h>

#include <gtest/gtest.h>

#include <climits>

namespace curves {
namespace {

constexpr Point kStart{348, 36};

struct FirstTicks {
    int law;
    std::vector<Point> positions;
};

class DemoFirstTicks : public ::testing::TestWithParam<FirstTicks> {};

TEST_P(DemoFirstTicks, StartAndFirstFiveMovesWithTheLawsCaption) {
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.resetForOpening();
    EXPECT_EQ(demo.computeStart(), kStart);

    const auto moves = runTicks(5, [&] { return demo.tick(GetParam().law); });
    EXPECT_EQ(newPositions(moves), GetParam().positions);
    Point old = kStart;
    for (const auto &move : moves) {
        ASSERT_TRUE(move);
        EXPECT_EQ(move->caption, GetParam().law);
        EXPECT_EQ(move->oldPos, old);
        old = move->newPos;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laws, DemoFirstTicks,
    ::testing::Values(
        // the start position does not lie on the circle
        FirstTicks{1, {{338, 156}, {341, 156}, {344, 157}, {347, 158}, {350, 159}}},
        FirstTicks{2, {{91, 326}, {91, 325}, {90, 324}, {90, 323}, {89, 322}}},
        FirstTicks{3, {{1, 520}, {22, 519}, {42, 517}, {60, 516}, {77, 514}}},
        FirstTicks{4, {{269, -234}, {268, -220}, {267, -207}, {266, -194}, {265, -182}}}));

struct Flight {
    int law;
    std::size_t moves;
    Point secondLast;
    Point last;
};

class DemoFlightEnd : public ::testing::TestWithParam<Flight> {};

TEST_P(DemoFlightEnd, LastMovesFarOutsideThenStillForEver) {
    const Flight &flight = GetParam();
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.resetForOpening();
    demo.computeStart();

    const auto moves = runTicks(static_cast<int>(flight.moves) + 50, [&] { return demo.tick(flight.law); });
    expectFlightEnd(moves, flight.moves, flight.secondLast, flight.last);
    EXPECT_EQ(demo.position(), flight.last);
}

INSTANTIATE_TEST_SUITE_P(Laws, DemoFlightEnd,
                         ::testing::Values(Flight{3, 135, {560, -26240}, {560, 36248}},
                                           Flight{4, 193, {-43847, 310}, {44387, 310}}));

TEST(DemoModel, AnyOtherLawNeverMoves) {
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.resetForOpening();
    demo.computeStart();
    for (int law : {0, 5, -1, INT_MIN, INT_MAX}) EXPECT_FALSE(demo.tick(law)) << law;
    EXPECT_EQ(demo.position(), kStart);
    // The angle did not move either: the circle still starts as in a fresh opening.
    EXPECT_EQ(demo.tick(1)->newPos, (Point{338, 156}));
}

TEST(DemoModel, EveryOpeningStartsAfreshWhateverRanBefore) {
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.resetForOpening();
    demo.computeStart();
    runTicks(200, [&] { return demo.tick(3); });

    ExperimentModel &experiment = models.experiment();
    experiment.create();
    experiment.chooseSpeed(1);
    experiment.launch();
    runTicks(20, [&] { return experiment.tick(false); });

    demo.resetForOpening();
    EXPECT_EQ(demo.computeStart(), kStart);
    EXPECT_EQ(newPositions(runTicks(2, [&] { return demo.tick(3); })),
              (std::vector<Point>{{1, 520}, {22, 519}}));
}

}  // namespace
}  // namespace curves
