// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace curves {

// A real flight the launch window can set up: speed, height and angle, with one line of fact
// (UTF-8, in Russian as the window says it).
struct LaunchPreset {
    std::string name;
    double speed;  // km/s
    double height; // km above the model's Earth
    double angle;  // degrees
    std::string fact;
};

// МКС, «Восток-1», a geostationary satellite, «Луна-1», in that order.
const std::array<LaunchPreset, 4> &launchPresets();

// Newton's cannon, the textbook's figure of the cosmic speeds: from one height about 6, 7, v₁,
// 9, 10, v₂ and 12 km/s, in that order.
std::array<double, 7> newtonCannonSpeeds(double heightKm);

// The speed at the perigee of the ellipse with these perigee and apogee heights.
double perigeeSpeed(double perigeeHeightKm, double apogeeHeightKm);

} // namespace curves
