// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Orbit.h"

#include <QColor>
#include <QPointF>

namespace curves::overlays {

// How the picture places Earth's frame: km to pixels about a centre, y upward in km and
// downward on the screen.
struct KmView {
    QPointF centre;       // where Earth's centre is drawn, px
    double pxPerKm = 0.0; // the scale

    QPointF toPixels(Vector2 km) const
    {
        return {centre.x() + km.x * pxPerKm, centre.y() - km.y * pxPerKm};
    }
    Vector2 toKm(QPointF px) const
    {
        return {(px.x() - centre.x()) / pxPerKm, (centre.y() - px.y()) / pxPerKm};
    }
};

// What every overlay shares: the labels' size, at least the other windows' captions at the
// window's zoom, and whether it is drawn on the night sky or on white paper.
struct OverlayStyle {
    // The other windows' captions: 19 px at their designed size, grown with the window's zoom.
    static constexpr double kCaptionPixels = 19.0;

    double labelPixels = kCaptionPixels;
    bool onWhite = false;

    static OverlayStyle atZoom(double zoom, bool onWhite)
    {
        return {kCaptionPixels * zoom, onWhite};
    }

    // The diagrams' inks are made for white; on the dark sky the plain ones turn light.
    QColor ink(QRgb colour) const;
};

} // namespace curves::overlays
