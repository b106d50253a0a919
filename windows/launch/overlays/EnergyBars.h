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

// What stays of the energy bars all flight, for the still picture: the bars' names, their zero
// line across the middle of `area`, the unit and the sign of E in words with the kind.
void paintEnergyFrame(QPainter &painter, const QRectF &area, const Orbit &orbit,
                      const OverlayStyle &style);

// Where the bars and their values are drawn within `area`: what a tick puts back.
QRectF energyBarsRect(const QRectF &area, const OverlayStyle &style);

// The bars of the kinetic, potential and total energy per kilogram at one moment, each with its
// value in МДж/кг, over the frame.
void paintEnergyBars(QPainter &painter, const QRectF &area, const Energy &energy,
                     const Orbit &orbit, const OverlayStyle &style);

} // namespace curves::overlays
