// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace curves {

// The double nearest to 19*pi/12 (285 degrees): where the demonstration and the experiment
// put the shared `demoAngle` each time their window is created.
inline constexpr double kDemoStartAngle = 4.97418836818384;

} // namespace curves
