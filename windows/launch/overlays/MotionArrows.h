// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "Orbit.h"

#include <QPainter>

#include <optional>

namespace curves::overlays {

// How long the arrows are drawn: px per km/s of speed and per m/s² of Earth's pull.
struct ArrowScale {
    double pxPerKmPerS = 12.0;
    double pxPerMPerS2 = 12.0;
};

// Earth's pull at a point, m/s², towards its centre.
Vector2 gravityAt(Vector2 position);

// The velocity and the gravitational acceleration at the body, each labelled with its size.
void paintMotionArrows(QPainter &painter, const KmView &view, const OrbitState &state,
                       const ArrowScale &scale, const OverlayStyle &style);

// Where the velocity arrow's tip is drawn for a launch, px.
QPointF launchArrowTip(const KmView &view, double speed, double height, double angle,
                       const ArrowScale &scale);

// Whether a press at `px` takes the velocity arrow's tip (within a finger's reach).
bool hitsArrowTip(QPointF px, QPointF tip, double reachPx);

// The launch velocity the tip dragged to `px` stands for: km/s, x along the local horizontal in
// the direction of flight, y up. The launch model rounds it to its steps.
Vector2 launchVelocityAt(const KmView &view, double height, QPointF px, const ArrowScale &scale);

} // namespace curves::overlays
