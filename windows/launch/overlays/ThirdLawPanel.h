// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "OrbitLaws.h"

#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace curves::overlays {

// The table's rows for the kept closed paths: a (тыс. км), T and T²/a³, and below them the
// constant 4π²/GM they all equal.
QStringList thirdLawRows(const std::vector<ThirdLaw> &laws);

// Where a path's point sits on the plot of T² against a³ in `plot`: both axes from the origin
// to the largest of the laws given, a little beyond.
QPointF thirdLawPoint(const QRectF &plot, const std::vector<ThirdLaw> &laws, const ThirdLaw &law);

// The table above and the plot of T² against a³ below it, the line through the origin with the
// slope 4π²/GM and a point for each path.
void paintThirdLaw(QPainter &painter, const QRectF &area, const std::vector<ThirdLaw> &laws,
                   const OverlayStyle &style);

} // namespace curves::overlays
