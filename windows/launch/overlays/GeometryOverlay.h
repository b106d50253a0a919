// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ConicGeometry.h"
#include "KmView.h"

#include <QPainter>
#include <QStringList>

#include <optional>

namespace curves::overlays {

// The still part of the curve's geometry: F₁ at Earth's centre; an ellipse's F₂, centre O, both
// axes marked a and b and its directrices; a hyperbola's F₂, O, real axis, asymptotes and its
// other branch, faint; a parabola's axis, vertex and directrix. `reach` (km) bounds the
// lines drawn across the picture.
void paintGeometry(QPainter &painter, const KmView &view, const ConicGeometry &conic, double reach,
                   const OverlayStyle &style);

// What moves with the body: its focal radii, each with its length, and at `lawAt` the law they
// keep: r₁ + r₂ = 2a on an ellipse, |r₁ − r₂| = 2a on a hyperbola, r = d to a parabola's
// directrix.
void paintFocalRadii(QPainter &painter, const KmView &view, const ConicGeometry &conic,
                     Vector2 body, QPointF lawAt, const OverlayStyle &style);

// The focal radii's labels in thousands of km: r₁ and r₂ (r and d on a parabola), then the law.
QStringList focalRadiiTexts(const ConicGeometry &conic, Vector2 body);

// The readouts of the curve: a, b, c, p in thousands of km and its canonical equation.
QStringList geometryReadouts(const ConicGeometry &conic);

} // namespace curves::overlays
