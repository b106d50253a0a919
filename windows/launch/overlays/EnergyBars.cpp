// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnergyBars.h"

#include "FlightTexts.h"
#include "Inks.h"
#include "OverlayText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace curves::overlays {

double energyScale(const Orbit &orbit)
{
    const double nearest = std::max(orbit.perigeeRadius(), kEarthRadiusKm);
    const double deepest = kEarthGmKm3PerS2 / nearest;
    return deepest + std::max(0.0, pathEnergy(orbit));
}

void paintEnergyBars(QPainter &painter, const QRectF &area, const Energy &energy,
                     const Orbit &orbit, const OverlayStyle &style)
{
    painter.save();
    const QFontMetricsF metrics(labelFont(style));
    const double textHeight = metrics.height();
    // Names above, values and words below; the bars between, zero across the middle.
    const QRectF bars = area.adjusted(0, textHeight * 1.3, 0, -textHeight * 3.6);
    const double zero = bars.center().y();
    const double pxPerMj = bars.height() / 2.0 / energyScale(orbit);
    struct Bar {
        QString name;
        double value;
        QRgb ink;
    };
    const std::array<Bar, 3> all{{{QStringLiteral("K"), energy.kinetic, pictures::ink::radius},
                                  {QStringLiteral("U"), energy.potential, pictures::ink::halfAxis},
                                  {QStringLiteral("E"), energy.total, pictures::ink::curve}}};
    const double slot = area.width() / static_cast<double>(all.size());
    const QColor plain = style.ink(pictures::ink::axes);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Bar &bar = all[i];
        const double left = area.left() + slot * static_cast<double>(i) + slot * 0.2;
        const double height =
            std::clamp(bar.value * pxPerMj, -bars.height() / 2, bars.height() / 2);
        painter.fillRect(QRectF(left, zero - std::max(height, 0.0), slot * 0.6, std::abs(height)),
                         style.ink(bar.ink));
        drawLabel(painter, QPointF(left, area.top()), bar.name, plain, style);
        drawLabel(painter, QPointF(left - slot * 0.2, bars.bottom() + textHeight * 0.1),
                  russianNumber(bar.value, 2), plain, style);
    }
    QPen zeroLine(plain, 1.5);
    painter.setPen(zeroLine);
    painter.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
    drawLines(painter, QPointF(area.left(), bars.bottom() + textHeight * 1.3),
              {QStringLiteral("МДж/кг"), energyWords(orbit)}, plain, style);
    painter.restore();
}

} // namespace curves::overlays
