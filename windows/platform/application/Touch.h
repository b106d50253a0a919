// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QEvent;
class QObject;

namespace curves::platform {

class Zoom;

// Two fingers spread or pinched on any window zoom every window as Ctrl+plus and Ctrl+minus
// do: one step for each tenth the distance between them grows or shrinks by.
class PinchZoom {
public:
    explicit PinchZoom(Zoom &zoom) : zoom_(zoom) {}

    // Sees each touch event a window receives, before the window handles it.
    void see(const QObject *receiver, const QEvent &event);

private:
    Zoom &zoom_;
    double from_ = 0; // the fingers' distance at the last step; 0 while two are not down
};

// A text box a finger flicks scrolls as a touch screen's lists do; the rest of the touch
// events come to the controls as the mouse's. Told of every control as it is first polished.
void flickToScroll(QObject *control);

} // namespace curves::platform
