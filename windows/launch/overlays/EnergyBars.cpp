// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnergyBars.h"

#include "Inks.h"
#include "OverlayText.h"
#include "launch/FlightTexts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace curves::overlays {

// Draws three energy bars in two passes: a frame that stays for the whole path, then the bars and
// values of one moment. Both passes and energyBarsRect() take their geometry from layoutOf(), so
// they line up only when given the same area and style. The scale comes from the path and not from
// the moment.
double energyScale(const Orbit &orbit)
{
    // A path whose perigee lies inside Earth is measured from the surface, the lowest point it can
    // reach.
    const double nearest = std::max(orbit.perigeeRadius(), kEarthRadiusKm);
    const double deepest = kEarthGmKm3PerS2 / nearest;
    // Kinetic energy is E plus GM/r, so it outgrows the depth of the potential only when E is
    // positive. With a depth of 60, E = −30 gives 60 and E = 5 gives 65. Km²/s² equals MJ/kg, so
    // nothing is converted.
    return deepest + std::max(0.0, pathEnergy(orbit));
}

namespace {

// Names above, values and words below; the bars between, zero across their middle.
struct BarLayout {
    double text = 0;
    QRectF bars;
    double zero = 0;
    double slot = 0;
    double left(std::size_t i, const QRectF &area) const
    {
        return area.left() + slot * static_cast<double>(i) + slot * 0.2;
    }
};

BarLayout layoutOf(const QRectF &area, const OverlayStyle &style)
{
    const double text = QFontMetricsF(labelFont(style)).height();
    // With text 10 high, an area 300 by 149 leaves bars 100 high between 13 and 113. The slots are
    // 100 wide, so the bars start at 20, 120 and 220.
    const QRectF bars = area.adjusted(0, text * 1.3, 0, -text * 3.6);
    return {text, bars, bars.center().y(), area.width() / 3.0};
}

} // namespace

void paintEnergyFrame(QPainter &painter, const QRectF &area, const Orbit &orbit,
                      const OverlayStyle &style)
{
    painter.save();
    const BarLayout layout = layoutOf(area, style);
    const QColor plain = style.ink(pictures::ink::axes);
    const std::array<QString, 3> names{QStringLiteral("K"), QStringLiteral("U"),
                                       QStringLiteral("E")};
    for (std::size_t i = 0; i < names.size(); ++i)
        drawLabel(painter, QPointF(layout.left(i, area), area.top()), names[i], plain, style);
    painter.setPen(QPen(plain, 1.5));
    painter.drawLine(QPointF(area.left(), layout.zero), QPointF(area.right(), layout.zero));
    // Starts 1.3 text heights under the bars, just where energyBarsRect() stops, so redrawing the
    // values leaves these lines alone.
    drawLines(painter, QPointF(area.left(), layout.bars.bottom() + layout.text * 1.3),
              {QStringLiteral("МДж/кг"), energyWords(orbit)}, plain, style);
    painter.restore();
}

QRectF energyBarsRect(const QRectF &area, const OverlayStyle &style)
{
    const BarLayout layout = layoutOf(area, style);
    return QRectF(area.left(), layout.bars.top(), area.width(),
                  layout.bars.height() + layout.text * 1.3);
}

void paintEnergyBars(QPainter &painter, const QRectF &area, const Energy &energy,
                     const Orbit &orbit, const OverlayStyle &style)
{
    painter.save();
    const BarLayout layout = layoutOf(area, style);
    // The scale fills half the height, as bars go both up and down from zero. With bars 100 high
    // and a scale of 50, 1 MJ/kg is 1 pixel: K = 30 rises 30 pixels and U = −45 hangs 45.
    const double pxPerMj = layout.bars.height() / 2.0 / energyScale(orbit);
    const std::array<std::pair<double, QRgb>, 3> all{{{energy.kinetic, pictures::ink::radius},
                                                      {energy.potential, pictures::ink::halfAxis},
                                                      {energy.total, pictures::ink::curve}}};
    const QColor plain = style.ink(pictures::ink::axes);
    const double half = layout.bars.height() / 2;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto [value, ink] = all[i];
        const double left = layout.left(i, area);
        // Only the bar is held within its half; the label below prints the value as it is.
        const double height = std::clamp(value * pxPerMj, -half, half);
        // Kept off the zero line, which the frame draws.
        painter.fillRect(QRectF(left, layout.zero - std::max(height, 0.0) + (height < 0 ? 1 : -1),
                                layout.slot * 0.6, std::abs(height)),
                         style.ink(ink));
        // Taking off 0.2 of a slot undoes the bar's indent, so the value starts at the slot's
        // edge.
        drawLabel(painter,
                  QPointF(left - layout.slot * 0.2, layout.bars.bottom() + layout.text * 0.1),
                  russianNumber(value, 2), plain, style);
    }
    painter.restore();
}

} // namespace curves::overlays
