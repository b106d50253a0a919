#pragma once

namespace curves {

// 19*pi/12 (285 degrees) as the double 0x4013E591A2B5F909: where the demonstration and the
// experiment put the shared `demoAngle` each time their window is created.
inline constexpr double kDemoStartAngle = 4.97418836818384;

}  // namespace curves
