// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trajectory.h"

#include <cmath>

namespace curves {

namespace {

// Works in two stages, trigonometry and scaling in extended precision and then one truncating,
// wrapping conversion to a pixel that the offset and point functions share.
constexpr Extended kTwoTo63 = 0x1p63L;

} // namespace

Extended sine(double angle)
{
    if (std::fabs(angle) >= kTwoTo63)
        return 0;
    return std::sin(static_cast<Extended>(angle));
}

Extended cosine(double angle)
{
    if (std::fabs(angle) >= kTwoTo63)
        return 0;
    return std::cos(static_cast<Extended>(angle));
}

std::int32_t truncPixel(Extended v)
{
    // Written so that a NaN fails the test too and never reaches the conversion.
    if (!(std::fabs(v) < kTwoTo63))
        return 0;
    const auto whole = static_cast<std::int64_t>(v);
    // Going through uint32_t keeps just the low 32 bits: 2^31 + 5 comes out as -2147483643.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t offsetPixel(std::int32_t offset, Extended v)
{
    return wrappingAdd(offset, truncPixel(v));
}

Point parabolaPoint(Extended s, Extended c, Extended scale)
{
    // Where s equals c and neither is zero, both quotients are 1, so a scale of 110 gives (670,
    // 670).
    return {offsetPixel(560, (s / c) * scale), offsetPixel(560, (c / s) * scale)};
}

double stepAngle(double angle, Extended step)
{
    return static_cast<double>(static_cast<Extended>(angle) + step);
}

} // namespace curves
