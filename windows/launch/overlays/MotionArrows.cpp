// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotionArrows.h"

#include "Inks.h"
#include "OverlayText.h"
#include "launch/FlightTexts.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace curves::overlays {

namespace {

// Launch angles come in degrees, while std::cos and std::sin take radians.
constexpr double kDegree = M_PI / 180.0;

void arrow(QPainter &painter, QPointF from, QPointF to, const QColor &ink, double width,
           const QString &label, const OverlayStyle &style)
{
    QPen pen(ink, width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(from, to);
    // Runs from the tip back to the tail, so that the head's two sides can be turned 25° either
    // way about the tip.
    const QLineF shaft(to, from);
    // An arrow of a pixel or less has no useful direction and gets no head, but its label is still
    // drawn.
    if (shaft.length() > 1.0) {
        // Half the shaft is the most the head may take: at width 2 a 100 px shaft gets a 10 px
        // head, a 12 px shaft only 6 px.
        const double head = std::min(shaft.length() / 2.0, width * 5.0);
        QLineF side(to, from);
        side.setLength(head);
        QLineF left = side;
        left.setAngle(side.angle() + 25.0);
        QLineF right = side;
        right.setAngle(side.angle() - 25.0);
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF{to, left.p2(), right.p2()});
    }
    drawLabel(painter, to, label, ink, style);
}

} // namespace

// GM/r² gives the size, and −position/r the unit vector towards the centre. The position must not
// be the centre itself, since r divides. At Earth's surface the result is about 9.8 m/s².
Vector2 gravityAt(Vector2 position)
{
    const double r = length(position);
    const double pull = kEarthGmKm3PerS2 / (r * r) * 1000.0; // km/s² to m/s²
    return {-position.x / r * pull, -position.y / r * pull};
}

void paintMotionArrows(QPainter &painter, const KmView &view, const OrbitState &state,
                       const ArrowScale &scale, const OverlayStyle &style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF body = view.toPixels(state.position);
    // One eighth of the label height, so 2.375 px at 19 px labels, but not below 2 px.
    const double width = std::max(2.0, style.labelPixels / 8.0);
    // Screen y grows downward, hence the minus: at 18 px per km/s a velocity of (0, 7.9) becomes
    // (0, −142.2), an arrow pointing up.
    const QPointF velocity(state.velocity.x * scale.pxPerKmPerS,
                           -state.velocity.y * scale.pxPerKmPerS);
    arrow(painter, body, body + velocity, style.ink(pictures::ink::curve), width,
          QStringLiteral("v = %1 км/с").arg(russianNumber(state.speed(), 2)), style);
    const Vector2 g = gravityAt(state.position);
    const QPointF pull(g.x * scale.pxPerMPerS2, -g.y * scale.pxPerMPerS2);
    arrow(painter, body, body + pull, style.ink(pictures::ink::focus), width,
          QStringLiteral("g = %1 м/с²").arg(russianNumber(length(g), 2)), style);
    painter.restore();
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a launch is said speed, height, angle
QPointF launchArrowTip(const KmView &view, double speed, double height, double angle,
                       const ArrowScale &scale)
{
    // A launch starts straight above Earth's centre, so its local horizontal is the picture's x
    // axis and its vertical the y axis.
    const QPointF start = view.toPixels({0.0, kEarthRadiusKm + height});
    // At 12 px per km/s, 8 km/s at 30° puts the tip about 83 px right of the start and 48 px above
    // it.
    return start + QPointF(speed * std::cos(angle * kDegree) * scale.pxPerKmPerS,
                           -speed * std::sin(angle * kDegree) * scale.pxPerKmPerS);
}

bool hitsArrowTip(QPointF px, QPointF tip, double reachPx)
{
    return QLineF(px, tip).length() <= reachPx;
}

// The inverse of launchArrowTip for the same view, height and scale: a tip 83.1 px right and 48 px
// up at 12 px per km/s gives back about (6.93, 4) km/s. Different values in the two calls would
// make a dragged arrow jump.
Vector2 launchVelocityAt(const KmView &view, double height, QPointF px, const ArrowScale &scale)
{
    const QPointF start = view.toPixels({0.0, kEarthRadiusKm + height});
    return {(px.x() - start.x()) / scale.pxPerKmPerS, (start.y() - px.y()) / scale.pxPerKmPerS};
}

} // namespace curves::overlays
