// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectorOverlay.h"

#include "Inks.h"
#include "OverlayText.h"
#include "launch/FlightTexts.h"

#include <QPolygonF>

namespace curves::overlays {

// 12 345 678 km² reads as 12,3.
QString sectorAreaText(double km2)
{
    return russianNumber(km2 / 1e6, 1);
}

// Builds each wedge as a polygon from Earth's centre along sampled points of the orbit, then
// labels it before going on to the next. The painter's state is saved and restored, so the
// caller's pen, brush and hints survive.
void paintSectors(QPainter &painter, const KmView &view, const Orbit &orbit,
                  const std::vector<Sector> &sectors, QPointF legendAt, const OverlayStyle &style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF focus = view.toPixels({0.0, 0.0});
    constexpr int kSteps = 48;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const Sector &sector = sectors[i];
        QPolygonF wedge{focus};
        // Both ends are included, so a wedge has 50 points: the focus and 49 on the path.
        // Neighbouring sectors that share a bound share that edge exactly.
        for (int step = 0; step <= kSteps; ++step)
            wedge << view.toPixels(
                orbit.at(sector.from + (sector.to - sector.from) * step / kSteps).position);
        QColor tint = style.ink(i % 2 == 0 ? pictures::ink::curve : pictures::ink::radius);
        tint.setAlphaF(0.28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawPolygon(wedge);
        // The label on the middle radius, 0,6 of the way out, where the wedge is widest
        // for a label.
        const QPointF middle = wedge[kSteps / 2 + 1];
        drawCentredLabel(painter, focus + (middle - focus) * 0.6, sectorAreaText(sector.area),
                         style.ink(pictures::ink::axes), style);
    }
    // Without sectors there is no area for the legend to explain.
    if (!sectors.empty())
        drawLabel(painter, legendAt,
                  QStringLiteral("Площади за равные промежутки времени, млн км²"),
                  style.ink(pictures::ink::axes), style);
    painter.restore();
}

} // namespace curves::overlays
