// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Point.h"

#include <array>
#include <cstdint>
#include <optional>

namespace curves {

// The initial speed the user picked, as the model stores it: 0 before any pick. Any other
// value of the 32 bits is no speed and moves nothing.
enum class LaunchSpeed : std::int32_t {
    None = 0,
    V7_9 = 1,  // 7.9 km/s: the satellite circles Earth
    V11_2 = 2, // 11.2 km/s: it escapes from Earth
    V42_1 = 3, // 42.1 km/s: it escapes from the solar system
};

// What a flight shows: each outcome has its caption in the window.
enum class FlightOutcome {
    EscapeFromEarth,
    EscapeFromSun,
    Orbit,
};

struct ExperimentMove {
    FlightOutcome shown = FlightOutcome::Orbit; // caption made visible
    std::array<FlightOutcome, 2> hidden{};      // captions made invisible, in this order
    Point oldPos;
    Point newPos;
};

// The experiment: the user picks an initial speed and launches the satellite. The speed, the
// position and expAngle live for the whole run; demoAngle is shared with the demonstration.
// The pause belongs to one opening of the window: set at creation and by every pick of a
// speed, lifted by the launch.
//
// With R = radius (150), b = expAngle, a = demoAngle, tp = truncPixel, one unpaused tick:
//   V7_9   ExpOrbit        x = 280 + tp(cos b * R),             y = 280 + tp(sin b * R),
//                          then b += 0.0068        (shows Orbit; hides EscapeFromEarth,
//                          EscapeFromSun)
//   V11_2  ExpEscapeEarth  only while x <= 600 and y <= 600:
//                          x = 560 + tp((sin a / cos a) * R),   y = 560 + tp((cos a / sin a) * R),
//                          then a += 0.0098        (shows EscapeFromEarth; hides EscapeFromSun,
//                          Orbit)
//   V42_1  ExpEscapeSun    only while x < 680:
//                          x = 325 + tp((sin b * R) / cos b),   y = 325 + tp(cos b * (R + 155)),
//                          then b -= 0.0068        (shows EscapeFromSun; hides Orbit,
//                          EscapeFromEarth)
//   no speed               nothing.
class ExperimentModel {
public:
    explicit ExperimentModel(double &demoAngle) : demoAngle_(demoAngle) {}
    ExperimentModel(const ExperimentModel &) = delete;
    ExperimentModel &operator=(const ExperimentModel &) = delete;

    // The window's creation: radius and the shared angle are reset and the flight is paused;
    // speed and position are kept from any earlier opening. Yields the position of the
    // first saved patch.
    Point open();

    // Stops the flight at once; only launch lifts the pause.
    void pause();

    // index is the speed group's selection: -1 none, else 0, 1 or 2. Pauses first.
    void chooseSpeed(int index);

    // The launch point (437, 243) and expAngle 5.8, and the pause lifted; the window then
    // ticks at once. demoAngle is left where it stands, so a second flight away from Earth
    // continues from where the first one stopped.
    void launch();

    // One timer tick; nullopt when paused or when nothing changes.
    std::optional<ExperimentMove> tick();

    bool paused() const { return paused_; }
    Point position() const { return pos_; }

private:
    LaunchSpeed speedChoice_ = LaunchSpeed::None;
    bool paused_ = true;
    std::int32_t radius_ = 0;
    double expAngle_ = 0.0;
    double &demoAngle_;
    Point pos_;
};

} // namespace curves
