// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>

namespace pictures {

// A black sky with stars of many brightnesses and faint tints; the same seed always gives
// the same sky. `perMegapixel` sets how crowded it is.
QImage starField(int width, int height, std::uint32_t seed, int perMegapixel);

} // namespace pictures
