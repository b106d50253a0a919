// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace curves {

// A sprite position: the top-left corner of the sprite in the window's client pixels,
// x to the right, y downward. Positions far outside any window are ordinary values.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(Point a, Point b) { return !(a == b); }
};

} // namespace curves
