// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Point.h"

#include <cstdint>

// The number rules every animation shares, so that the same angle always yields the same
// pixel. Angles are doubles in radians, rounded to double whenever they are stored; the
// trigonometry, the step and factor constants and the products with a scale are in
// extended precision (long double: the x87 80-bit format on x86).
//
// Tangent and cotangent are never functions of their own: each law forms the quotient
// sine / cosine or cosine / sine itself, before or after multiplying by its scale as the
// law states, because the order changes the last bits and so sometimes the pixel.
namespace curves {

using Extended = long double;

// Angle steps, the nearest extended values to the decimals.
inline constexpr Extended kStep0198 = 0.0198L;
inline constexpr Extended kStep0098 = 0.0098L;
inline constexpr Extended kStep0068 = 0.0068L;

// Axis factors of the ellipses, the nearest extended values to the fractions.
inline constexpr Extended kFactor13over9 = 13.0L / 9;
inline constexpr Extended kFactor9over13 = 9.0L / 13;
inline constexpr Extended kFactor13over11 = 13.0L / 11;
inline constexpr Extended kFactor11over13 = 11.0L / 13;

// Sine and cosine of a double angle in extended precision; a magnitude of 2^63 or more
// (infinities included) yields 0.
Extended sine(double angle);
Extended cosine(double angle);

// An integer scale converted exactly to extended precision.
inline Extended extended(std::int32_t scale)
{
    return static_cast<Extended>(scale);
}

// v truncated toward zero to 64 bits, of which the low 32 bits are the pixel; so values
// beyond +-2^31 wrap. A NaN, an infinity or a magnitude of 2^63 or more has no 64-bit
// truncation and yields 0 (only a quotient by a zero or near-zero sine or cosine gets there).
std::int32_t truncPixel(Extended v);

// offset + truncPixel(v), wrapping at 32 bits as pixel arithmetic does everywhere here.
std::int32_t offsetPixel(std::int32_t offset, Extended v);

// a + b wrapping at 32 bits instead of overflowing.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);

// The point of the parabolic branch (x - 560)(y - 560) ~ scale^2 that the demonstration, the
// experiment and the transformation share, from the sine s and cosine c of the angle:
// x = 560 + truncPixel((s / c) * scale), y = 560 + truncPixel((c / s) * scale).
Point parabolaPoint(Extended s, Extended c, Extended scale);

// angle + step formed in extended precision and rounded to double; a negative step moves
// the angle down.
double stepAngle(double angle, Extended step);

} // namespace curves
