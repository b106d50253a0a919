// SPDX-License-Identifier: GPL-3.0-or-later
#include <StartAngle.h>
#include <Trajectory.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>

namespace curves {
namespace {

// Checks the arithmetic under the trajectories: turning Extended values into 32-bit pixels, the
// sine and cosine, and the stepping of the angle. A TruncCase pairs a value with its expected
// pixel and feeds the TruncPixel suite; plain tests cover the rest.
struct TruncCase {
    Extended value;
    std::int32_t pixel;
};

void PrintTo(const TruncCase &c, std::ostream *out)
{
    // Enough digits to tell apart the cases just below and at 2^63.
    *out << std::setprecision(19) << c.value;
}

class TruncPixel : public ::testing::TestWithParam<TruncCase> {};

TEST_P(TruncPixel, TruncatesTowardZeroAndKeepsLow32Bits)
{
    EXPECT_EQ(truncPixel(GetParam().value), GetParam().pixel);
}

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// Example of the wrap: -(2^40 + 3) has the same low 32 bits as -3, because 2^40 is a multiple of
// 2^32. Likewise -2^31 - 1 wraps to 2^31 - 1, which is INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncPixel,
    ::testing::Values(TruncCase{-0.9L, 0}, TruncCase{-144.89L, -144}, TruncCase{144.89L, 144},
                      TruncCase{-26240.5L, -26240},
                      // beyond +-2^31 the low 32 bits wrap
                      TruncCase{0x1p31L, INT32_MIN}, TruncCase{-0x1p31L - 1, INT32_MAX},
                      TruncCase{0x1p32L + 5.7L, 5}, TruncCase{-(0x1p40L + 3), -3},
                      // the largest magnitudes below 2^63 still truncate
                      TruncCase{0x1p63L - 1024, -1024}, TruncCase{-0x1p63L + 1024, 1024},
                      // no 64-bit truncation: the fixed result
                      TruncCase{0x1p63L, 0}, TruncCase{-0x1p63L, 0}, TruncCase{0x1p70L, 0},
                      TruncCase{kInf, 0}, TruncCase{-kInf, 0},
                      TruncCase{std::numeric_limits<Extended>::quiet_NaN(), 0}));

TEST(OffsetPixel, AddsTheOffsetWrappingAt32Bits)
{
    EXPECT_EQ(offsetPixel(560, -26800.2L), -26240);
    // 2147483647 is INT32_MAX: the first unit added wraps to INT32_MIN and the other 559 count up
    // from there.
    EXPECT_EQ(offsetPixel(560, 2147483647.0L), INT32_MIN + 559);
    // Infinity truncates to the fixed 0, so the offset comes back unchanged.
    EXPECT_EQ(offsetPixel(310, kInf), 310);
}

TEST(DemoStartAngle, IsTheDoubleWithTheStatedBitPattern)
{
    std::uint64_t bits = 0;
    // Comparing the bits demands the exact double; a neighbouring value that prints alike would
    // fail.
    std::memcpy(&bits, &kDemoStartAngle, sizeof bits);
    EXPECT_EQ(bits, 0x4013E591A2B5F909u);
}

TEST(Trigonometry, AtTheDemoStartAngleWithScale150)
{
    const double a = kDemoStartAngle;
    const Extended r = extended(150);
    // The products are cut, not rounded: 150 times the sine is about -144.89 and gives -144, not
    // -145.
    EXPECT_EQ(truncPixel(cosine(a) * r), 38);
    EXPECT_EQ(truncPixel(sine(a) * r), -144);
    EXPECT_EQ(truncPixel((sine(a) / cosine(a)) * r), -559);
    EXPECT_EQ(truncPixel((cosine(a) / sine(a)) * r), -40);
}

TEST(Trigonometry, ArgumentsOfMagnitude2To63OrMoreYieldZero)
{
    for (double a : {0x1p63, -0x1p63, 0x1p80, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(sine(a), 0) << a;
        EXPECT_EQ(cosine(a), 0) << a;
    }
    // 2^62 is still within range, so the zeros above belong to the limit and not to large
    // arguments in general.
    EXPECT_NE(sine(0x1p62), 0);
}

TEST(StepAngle, StoresTheDoubleNearestTheExtendedSum)
{
    EXPECT_EQ(stepAngle(0.0, +kStep0068), 0.0068);
    // Up and back down by the same step leaves a residue, not 0.0: the stored double
    // differs from the extended step.
    const double residue = stepAngle(stepAngle(0.0, +kStep0068), -kStep0068);
    EXPECT_NE(residue, 0.0);
    // Doubles near 0.0068 are 2^-60 apart, so storing the step rounds it by at most 2^-61, about
    // 4.3e-19, which is below this bound.
    EXPECT_LT(std::fabs(residue), 1e-18);
}

TEST(StepConstants, AreExtendedLiteralsNotWidenedDoubles)
{
    // A step written as a double literal would be rounded before widening and would equal the
    // value on the right.
    for (auto [step, asDouble] :
         {std::pair{kStep0198, 0.0198}, std::pair{kStep0098, 0.0098}, std::pair{kStep0068, 0.0068}})
        EXPECT_NE(step, static_cast<Extended>(asDouble)) << asDouble;
}

} // namespace
} // namespace curves
