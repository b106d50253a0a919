// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "Orbit.h"
#include "OrbitLaws.h"

#include <QPainter>
#include <QString>

#include <vector>

namespace curves::overlays {

// A sector's area as shown: millions of km² to a tenth, the unit said once in the legend.
QString sectorAreaText(double km2);

// The sectors swept from Earth's centre in equal times, shaded in alternating tints, each
// labelled with its area inside it; the legend with the unit at `legendAt`.
void paintSectors(QPainter &painter, const KmView &view, const Orbit &orbit,
                  const std::vector<Sector> &sectors, QPointF legendAt, const OverlayStyle &style);

} // namespace curves::overlays
