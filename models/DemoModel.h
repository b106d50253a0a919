// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Point.h"

#include <cstdint>
#include <optional>

namespace curves {

// The path the main window's motion menu chose, as it stores it: 0 before any motion item was
// used. Any other value of the 32 bits is no path and moves nothing.
enum class DemoLaw : std::int32_t {
    None = 0,
    Circle = 1,
    Ellipse = 2,
    Parabola = 3,
    Hyperbola = 4,
};

struct DemoMove {
    DemoLaw law = DemoLaw::None; // the path moved along: the window shows its caption
    Point oldPos;
    Point newPos;
};

// The demonstration: a satellite circling or passing Earth along the path the main
// window's menu chose. Lives for the whole run; the angle is shared with the experiment.
//
// With a = demoAngle, R = radius (150), tp = truncPixel, one tick under the law given:
//   Circle     x = 300 + tp(cos a * R),            y = 300 + tp(sin a * R),
//              then a += 0.0198
//   Ellipse    x = 300 + tp(sin a * (R * 13/9)),   y = 300 + tp(cos a * (R * 9/13)),
//              then a -= 0.0098
//   Parabola   only while x <= 600 and y <= 600:
//              x = 560 + tp((sin a / cos a) * R),  y = 560 + tp((cos a / sin a) * R),
//              then a += 0.0098
//   Hyperbola  only while x <= 580: first a += 0.0068, then
//              x = 310 + tp((cos a / sin a) * R),  y = 310 + tp((sin a / cos a) * R)
//   any other  nothing.
// The circle and the ellipse run without end; the parabola moves 135 times and the hyperbola
// 193 times from the start, then the guard fails for ever.
class DemoModel {
public:
    explicit DemoModel(double &demoAngle) : demoAngle_(demoAngle) {}
    DemoModel(const DemoModel &) = delete;
    DemoModel &operator=(const DemoModel &) = delete;

    // The window's creation runs these two apart, loading its pictures in between: open
    // sets radius and the shared angle, placeAtStart puts the sprite on that angle and
    // yields the position of the first saved background patch.
    void open();
    Point placeAtStart();

    // One timer tick with the main window's current law; nullopt when nothing changes.
    std::optional<DemoMove> tick(DemoLaw law);

    Point position() const { return pos_; }

private:
    std::int32_t radius_ = 0;
    double &demoAngle_;
    Point pos_;
};

} // namespace curves
