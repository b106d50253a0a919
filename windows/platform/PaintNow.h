// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>

namespace curves::platform {

// Paints `region` of `widget` straight into its window's backing store and brings it onto
// the screen, without the widget repaint's events and the painting of the widgets around:
// an animation's tick costs what its own pixels cost. `paint` gets a painter in the widget's
// coordinates and the part of the region that is visible, the painter clipped to that part's
// bounding rectangle only, and must draw every pixel of that part, and nothing outside it, as
// the widget's own repaint would show it, the widgets beneath included. Returns false, having
// painted nothing, where that cannot be done: the widget is not on screen, a widget above it
// covers part of the region, or the window has no backing store of its own in memory.
bool paintNow(QWidget &widget, const QRegion &region,
              const std::function<void(QPainter &, const QRegion &shown)> &paint);

// The part of `region` that would show on screen, in the widget's coordinates: within the
// widget and its ancestors; none when a visible widget stacked above it overlaps it.
std::optional<QRegion> unobscuredPart(const QWidget &widget, const QRegion &region);

// paintNow for a region unobscuredPart gave: `paint` draws that region alone.
bool paintUnobscured(QWidget &widget, const QRegion &shown,
                     const std::function<void(QPainter &)> &paint);

// In a widget's paint event, with the painter it paints with: the window's backing store when
// that is what the widget paints into, holding there the widgets beneath already drawn and
// the widget's own pixels not yet; null while it paints elsewhere (a grab, a rendering) or at
// a device pixel ratio other than 1. `at` is where the widget's (0, 0) lies in the image.
const QImage *backingStoreUnder(const QWidget &widget, const QPainter &painter, QPoint &at);

} // namespace curves::platform
