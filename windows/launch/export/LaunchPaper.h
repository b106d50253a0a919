// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "LessonOverlay.h"
#include "Orbit.h"

#include <QPainter>

#include <vector>

namespace curves::picture {

// What the launch picture holds, drawn afresh as vector paths for a page or a file: Earth, the
// kept paths, the path flown (solid up to `time`, dashed beyond), the body, and the lesson's
// overlay over them.
struct LaunchScene {
    overlays::KmView view;
    Orbit orbit;
    double time = 0.0;
    std::vector<Orbit> kept;
};

void paintLaunchPaper(QPainter &painter, const LaunchScene &scene,
                      const overlays::LessonOverlay &overlay, bool onWhite);

} // namespace curves::picture
