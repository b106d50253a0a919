// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ticks.h"

#include <MotionModels.h>

#include <gtest/gtest.h>

namespace curves {
namespace {

TEST(TransformModel, FreshProcessRunsTheCircleWithScale110FromZero)
{
    MotionModels models;
    TransformModel &model = models.transform();
    EXPECT_EQ(model.open(), (Point{0, 0}));
    const auto moves = runTicks(3, [&] { return model.tick(); });
    EXPECT_EQ(newPositions(moves), (std::vector<Point>{{590, 280}, {589, 280}, {589, 281}}));
    EXPECT_EQ(moves[0]->oldPos, (Point{0, 0}));
}

struct SliderCase {
    int position;
    std::vector<Point> positions; // ticks 1 to 3 from angle 0.0
};

void PrintTo(const SliderCase &c, std::ostream *out)
{
    *out << "position " << c.position;
}

class TransformSlider : public ::testing::TestWithParam<SliderCase> {};

// Each boundary shows its law and scale 110 + position: the circle starts at (480 + S, 280),
// the ellipse at (480, 280 + S*11/13); the parabola and the hyperbola at angle 0.0 divide by
// a zero sine, which gives (560, 560), and part as the angle falls: the parabola's y and the
// hyperbola's x run off far negative.
TEST_P(TransformSlider, BoundariesSelectTheLawAndScale)
{
    MotionModels models;
    TransformModel &model = models.transform();
    model.open();
    model.sliderChanged(GetParam().position);
    EXPECT_EQ(newPositions(runTicks(3, [&] { return model.tick(); })), GetParam().positions);
}

INSTANTIATE_TEST_SUITE_P(Positions, TransformSlider,
                         ::testing::Values(
                             // back at the starting mark the scale is 111, not the 110 of creation
                             SliderCase{1, {{591, 280}, {590, 280}, {590, 281}}},
                             SliderCase{49, {{639, 280}, {638, 281}, {638, 282}}},
                             SliderCase{50, {{480, 415}, {479, 415}, {478, 415}}},
                             SliderCase{99, {{480, 456}, {479, 456}, {477, 456}}},
                             SliderCase{100, {{560, 560}, {559, -30321}, {558, -14880}}},
                             SliderCase{198, {{560, 560}, {558, -44733}, {556, -22085}}},
                             SliderCase{199, {{560, 560}, {-44880, 558}, {-22159, 556}}},
                             SliderCase{297, {{560, 560}, {-59292, 558}, {-29364, 555}}}));

TEST(TransformModel, AboveTheLastMarkNothingMoves)
{
    MotionModels models;
    TransformModel &model = models.transform();
    model.open();
    model.tick();
    model.sliderChanged(298);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(model.tick());
    EXPECT_EQ(model.position(), (Point{590, 280}));
    // The angle stood still too: back on the circle the second tick follows.
    model.sliderChanged(0);
    EXPECT_EQ(model.tick()->newPos, (Point{589, 280}));
}

TEST(TransformModel, ReopeningResetsOnlyTheScale)
{
    MotionModels models;
    TransformModel &model = models.transform();
    model.open();
    model.sliderChanged(150);
    runTicks(3, [&] { return model.tick(); });
    const Point left = model.position();

    // The new window's slider stands at 1, but the parabola runs on with scale 110
    // from the angle and the position the last opening left.
    EXPECT_EQ(model.open(), left);
    const auto move = model.tick();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->oldPos, left);
    EXPECT_EQ(move->newPos, (Point{558, -4831}));
}

TEST(TransformModel, AngleBackAtTheRoundingResidueStillMoves)
{
    MotionModels models;
    TransformModel &model = models.transform();
    model.open();
    runTicks(5, [&] { return model.tick(); });
    model.sliderChanged(150);
    runTicks(5, [&] { return model.tick(); });
    // Now the angle is within a residue of zero: the cotangent's scaled quotient is beyond
    // any 64-bit truncation, and the tick is an ordinary move to the fixed result.
    const auto atResidue = model.tick();
    ASSERT_TRUE(atResidue);
    EXPECT_EQ(atResidue->newPos, (Point{560, 560}));
    EXPECT_TRUE(model.tick());
}

} // namespace
} // namespace curves
