#include "Ticks.h"

#include <MotionModels.h>

#include <gtest/gtest.h>

#include <array>

namespace curves {
namespace {

constexpr Point kLaunchPoint{437, 243};

// What the experiment window does around the model: the pause flag it keeps, set on a
// speed pick, cleared by the launch button, which then ticks at once.
class ExperimentWindow {
public:
    explicit ExperimentWindow(ExperimentModel &model) : model_(model) { model_.create(); }

    void pickSpeed(int index) {
        paused_ = true;
        model_.chooseSpeed(index);
    }
    std::optional<ExperimentMove> launch() {
        model_.launch();
        paused_ = false;
        return tick();
    }
    std::optional<ExperimentMove> tick() { return model_.tick(paused_); }

private:
    ExperimentModel &model_;
    bool paused_ = true;
};

struct Launch {
    int speedIndex;
    std::vector<Point> positions;  // ticks 1 to 5, the first being the launch's own
    int shown;
    std::array<int, 2> hidden;
};

class ExperimentFirstTicks : public ::testing::TestWithParam<Launch> {};

TEST_P(ExperimentFirstTicks, FirstFiveMovesFromTheLaunchPoint) {
    MotionModels models;
    ExperimentWindow window(models.experiment());
    window.pickSpeed(GetParam().speedIndex);

    std::vector<std::optional<ExperimentMove>> moves{window.launch()};
    for (int i = 1; i < 5; ++i) moves.push_back(window.tick());
    EXPECT_EQ(newPositions(moves), GetParam().positions);
    Point old = kLaunchPoint;
    for (const auto &move : moves) {
        ASSERT_TRUE(move);
        EXPECT_EQ(move->shown, GetParam().shown);
        EXPECT_EQ(move->hidden, GetParam().hidden);
        EXPECT_EQ(move->oldPos, old);
        old = move->newPos;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, ExperimentFirstTicks,
    ::testing::Values(
        // the fifth move has equal old and new positions and is still a move
        Launch{0, {{412, 211}, {413, 212}, {413, 213}, {414, 214}, {414, 214}}, 3, {1, 2}},
        Launch{1, {{1, 520}, {22, 519}, {42, 517}, {60, 516}, {77, 514}}, 1, {2, 3}},
        Launch{2, {{247, 595}, {245, 594}, {244, 593}, {243, 592}, {242, 591}}, 2, {3, 1}}));

struct Escape {
    int speedIndex;
    std::size_t moves;
    Point secondLast;
    Point last;
};

class ExperimentFlightEnd : public ::testing::TestWithParam<Escape> {};

TEST_P(ExperimentFlightEnd, LastMovesThenStillForEver) {
    const Escape &escape = GetParam();
    MotionModels models;
    ExperimentWindow window(models.experiment());
    window.pickSpeed(escape.speedIndex);
    std::vector<std::optional<ExperimentMove>> moves{window.launch()};
    for (std::size_t i = 1; i < escape.moves + 50; ++i) moves.push_back(window.tick());

    expectFlightEnd(moves, escape.moves, escape.secondLast, escape.last);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ExperimentFlightEnd,
                         ::testing::Values(Escape{1, 135, {560, -26240}, {560, 36248}},
                                           Escape{2, 161, {-23071, 326}, {385948, 325}}));

TEST(ExperimentModel, SecondEscapeFromEarthContinuesFromTheSharedAngle) {
    MotionModels models;
    ExperimentWindow window(models.experiment());
    window.pickSpeed(1);
    window.launch();
    runTicks(140, [&] { return window.tick(); });

    const auto first = window.launch();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->oldPos, kLaunchPoint);
    EXPECT_EQ(first->newPos, (Point{562, 11271}));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(window.tick());
}

TEST(ExperimentModel, ANewWindowIsPausedUntilLaunch) {
    MotionModels models;
    ExperimentModel &model = models.experiment();
    EXPECT_EQ(model.create(), (Point{0, 0}));
    ExperimentWindow window(model);
    window.pickSpeed(0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(window.tick());
    EXPECT_EQ(model.position(), (Point{0, 0}));
}

TEST(ExperimentModel, LaunchWithoutSpeedResetsThePositionButNeverMoves) {
    MotionModels models;
    ExperimentModel &model = models.experiment();
    ExperimentWindow window(model);
    window.pickSpeed(-1);
    EXPECT_FALSE(window.launch());
    EXPECT_FALSE(window.tick());
    EXPECT_EQ(model.position(), kLaunchPoint);
}

TEST(ExperimentModel, APausedTickChangesNothing) {
    MotionModels models;
    ExperimentModel &model = models.experiment();
    ExperimentWindow window(model);
    window.pickSpeed(2);
    window.launch();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(model.tick(true));
    // The flight goes on with its second tick, as if the paused ones never happened.
    EXPECT_EQ(model.tick(false)->newPos, (Point{245, 594}));
}

TEST(ExperimentModel, PickingASpeedStopsTheFlightAtOnce) {
    MotionModels models;
    ExperimentModel &model = models.experiment();
    ExperimentWindow window(model);
    window.pickSpeed(0);
    window.launch();
    window.tick();
    const Point stopped = model.position();
    window.pickSpeed(2);
    EXPECT_FALSE(window.tick());
    EXPECT_EQ(model.position(), stopped);
}

TEST(ExperimentModel, ANewFlightStartsFromTheLaunchPointNotTheLastOrbitPosition) {
    MotionModels models;
    ExperimentWindow window(models.experiment());
    window.pickSpeed(0);
    window.launch();
    runTicks(30, [&] { return window.tick(); });
    window.pickSpeed(1);
    const auto first = window.launch();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->oldPos, kLaunchPoint);
    EXPECT_EQ(first->newPos, (Point{1, 520}));
}

TEST(ExperimentModel, ReopeningKeepsSpeedAndPositionButPausesAndResetsTheAngle) {
    MotionModels models;
    ExperimentModel &model = models.experiment();
    {
        ExperimentWindow first(model);
        first.pickSpeed(1);
        first.launch();
        runTicks(4, [&] { return first.tick(); });
    }
    // The first patch of the new window is saved where the last flight left the sprite.
    EXPECT_EQ(model.create(), (Point{77, 514}));
    ExperimentWindow second(model);
    EXPECT_FALSE(second.tick());
    // The kept speed flies again, from the angle that creation put back at the start.
    EXPECT_EQ(second.launch()->newPos, (Point{1, 520}));
}

TEST(ExperimentModel, SharesTheDemonstrationAngle) {
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.resetForOpening();
    demo.computeStart();

    ExperimentWindow window(models.experiment());
    window.pickSpeed(1);
    window.launch();
    runTicks(3, [&] { return window.tick(); });

    // Four steps of the one angle later, the demonstration's parabola goes on at its fifth point.
    EXPECT_EQ(demo.tick(3)->newPos, (Point{77, 514}));
}

}  // namespace
}  // namespace curves
