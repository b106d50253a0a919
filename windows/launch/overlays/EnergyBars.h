// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"
#include "Orbit.h"
#include "OrbitLaws.h"

#include <QPainter>
#include <QRectF>

namespace curves::overlays {

// The scale of a path's energy bars, MJ/kg for the full height: the largest of the kinetic and
// potential energies it reaches above Earth's surface, so the bars keep their scale all flight.
double energyScale(const Orbit &orbit);

// Bars of the kinetic, potential and total energy per kilogram, each with its value in МДж/кг,
// from a zero line across the middle of `area`, and below them the sign of E in words.
void paintEnergyBars(QPainter &painter, const QRectF &area, const Energy &energy,
                     const Orbit &orbit, const OverlayStyle &style);

} // namespace curves::overlays
