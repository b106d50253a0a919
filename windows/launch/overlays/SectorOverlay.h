// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "Orbit.h"
#include "OrbitLaws.h"

#include <QPainter>
#include <QString>

#include <vector>

namespace curves::overlays {

// A sector's area as shown: in millions of km² with three significant decimals.
QString sectorAreaText(double km2);

// The sectors swept from Earth's centre in equal times, shaded in alternating tints, each
// labelled with its area.
void paintSectors(QPainter &painter, const KmView &view, const Orbit &orbit,
                  const std::vector<Sector> &sectors, const OverlayStyle &style);

} // namespace curves::overlays
