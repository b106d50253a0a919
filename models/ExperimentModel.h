#pragma once

#include "Point.h"

#include <array>
#include <cstdint>
#include <optional>

namespace curves {

struct ExperimentMove {
    int shown = 0;                // caption made visible: 1 escape from Earth, 2 from the Sun, 3 orbit
    std::array<int, 2> hidden{};  // captions made invisible, in this order
    Point oldPos;
    Point newPos;
};

// The experiment: the user picks an initial speed and launches the satellite. speedChoice,
// the position and expAngle live for the whole run; demoAngle is shared with the
// demonstration. The pause flag belongs to one window instance (a hidden check box, checked
// at creation), so the window keeps it and hands it to tick: it sets it before
// chooseSpeed, clears it after launch and then ticks at once.
//
// With R = radius (150), b = expAngle, a = demoAngle, tp = truncPixel, one unpaused tick:
//   speed 1 ExpOrbit        x = 280 + tp(cos b * R),             y = 280 + tp(sin b * R),
//                           then b += 0.0068                     (caption 3; hides 1, 2)
//   speed 2 ExpEscapeEarth  only while x <= 600 and y <= 600:
//                           x = 560 + tp((sin a / cos a) * R),   y = 560 + tp((cos a / sin a) * R),
//                           then a += 0.0098                     (caption 1; hides 2, 3)
//   speed 3 ExpEscapeSun    only while x < 680:
//                           x = 325 + tp((sin b * R) / cos b),   y = 325 + tp(cos b * (R + 155)),
//                           then b -= 0.0068                     (caption 2; hides 3, 1)
//   no speed                nothing.
class ExperimentModel {
public:
    explicit ExperimentModel(double &demoAngle) : demoAngle_(demoAngle) {}
    ExperimentModel(const ExperimentModel &) = delete;
    ExperimentModel &operator=(const ExperimentModel &) = delete;

    // The window's creation: radius and the shared angle are reset; speed and position are
    // kept from any earlier opening. Yields the position of the first saved patch.
    Point create();

    // index is the speed group's selection: -1 none, else 0, 1 or 2.
    void chooseSpeed(int index);

    // The launch point (437, 243) and expAngle 5.8; demoAngle is left where it stands, so
    // a second flight away from Earth continues from where the first one stopped.
    void launch();

    // One timer tick; nullopt when paused or when nothing changes.
    std::optional<ExperimentMove> tick(bool paused);

    Point position() const { return pos_; }

private:
    std::int32_t speedChoice_ = 0;
    std::int32_t radius_ = 0;
    double expAngle_ = 0.0;
    double &demoAngle_;
    Point pos_;
};

}  // namespace curves
