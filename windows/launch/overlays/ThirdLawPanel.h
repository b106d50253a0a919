// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "OrbitLaws.h"

#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace curves::overlays {

// The table's cells for the kept closed paths, a heading first: a (тыс. км), T and T²/a³.
QList<QStringList> thirdLawCells(const std::vector<ThirdLaw> &laws);
// The constant they all equal, said below the table: "4π²/GM = 0,990427·10⁻⁴".
QString keplerConstantText();

// Where a path's point sits on the plot of T² against a³ in `plot`: both axes from the origin
// to the largest of the laws given, a little beyond.
QPointF thirdLawPoint(const QRectF &plot, const std::vector<ThirdLaw> &laws, const ThirdLaw &law);

// The table above and the plot of T² against a³ below it, the line through the origin with the
// slope 4π²/GM and a point for each path.
void paintThirdLaw(QPainter &painter, const QRectF &area, const std::vector<ThirdLaw> &laws,
                   const OverlayStyle &style);

} // namespace curves::overlays
