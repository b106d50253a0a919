#pragma once

#include <QMargins>
#include <QRect>

namespace curves::platform {

// Whether a window manager or compositor is there to maximize windows. Without one (a bare X
// server, the offscreen platform) a maximized window has to cover the screen by itself.
bool windowManagerMaximizes();

// Where a window designed at `designed` (its client area) goes on a screen whose free area is
// `available`: moved and, where it is larger, shrunk so that the window with its frame lies
// within that area. A window that fits already keeps its place.
QRect fitInside(const QRect &designed, const QRect &available, const QMargins &frame);

} // namespace curves::platform
