// SPDX-License-Identifier: GPL-3.0-or-later
// The tangents and the optical properties of the ellipse, the parabola and the hyperbola.
#include "FigureParts.h"

#include <QLineF>

namespace docs {

QString ellipseTangent()
{
    // x²/25 + y²/9 = 1 and its point M(3; 2,4), where the focal radii meet at nearly a right
    // angle: room for the two angles' arcs and names.
    Svg svg(360, 200, QPointF(180, 100), 24,
            QStringLiteral("Чертёж: касательная и нормаль к эллипсу в точке M; лучи из фокусов "
                           "F₁ и F₂ в точку M образуют с нормалью равные углы"));
    svg.axes();
    exampleEllipse(svg);
    const QPointF m(3, 2.4), f1(-4, 0), f2(4, 0);
    const QLineF tangent = tangentAndNormal(svg, m, QPointF(3.0 / 25, 2.4 / 9), 2.6, 2.0, 2.2);
    const QPointF pm = svg.at(m.x(), m.y()), p1 = svg.at(f1.x(), f1.y()),
                  p2 = svg.at(f2.x(), f2.y());
    svg.line(p1, pm, ink::radius);
    svg.line(pm, p2, ink::radius);
    svg.arrowhead(p1, (p1 + pm * 3) / 4, ink::radius);
    svg.arrowhead(pm, pm + (p2 - pm) * 0.8, ink::radius); // beyond the angles' arcs
    // The equal angles between the inward normal and the two focal radii, named inside them;
    // each arc stops short of the normal, so the two read as two angles.
    const QPointF inward = unit(QPointF(-3.0 / 25, 2.4 / 9)); // in pixels, y down
    for (const QPointF focus : {p1, p2}) {
        const QPointF toFocus = unit(focus - pm);
        svg.arc(pm, turned(inward, toFocus, 0.22), toFocus, 20, ink::radius);
        const QPointF name = pm + unit(inward + toFocus) * 32;
        svg.label(name + QPointF(-4, 4), QStringLiteral("α"), ink::radius);
    }
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(7, -7), QStringLiteral("M"), ink::curve);
    svg.label(tangent.p2() + QPointF(6, -6), QStringLiteral("касательная"), ink::guide);
    return svg.text();
}

QString parabolaTangent()
{
    // y² = 8x: focus F(2; 0); rays from F reflected at three points of the parabola.
    Svg svg(360, 290, QPointF(80, 150), 20,
            QStringLiteral("Чертёж: лучи из фокуса F параболы после отражения идут параллельно "
                           "её оси; касательная в точке M"));
    svg.axes();
    svg.line(svg.at(-2, 7.2), svg.at(-2, -6.8), ink::guide, 1.5, "6 4");
    svg.polyline(sampled(svg, -6.8, 5.5, [](double y) { return QPointF(y * y / 8, y); }),
                 ink::curve);
    const QPointF f = svg.at(2, 0);
    for (const double y : {4.0, 2.0, -5.0}) {
        const QPointF m = svg.at(y * y / 8, y), out = svg.at(13.5, y);
        svg.line(f, m, ink::radius);
        svg.line(m, out, ink::radius);
        svg.arrowhead(f, (f + m) / 2, ink::radius);
        svg.arrowhead(m, out, ink::radius);
    }
    const QLineF tangent = tangentAndNormal(svg, QPointF(2, 4), QPointF(-4, 4), 3.5, 1.6);
    svg.dot(f, ink::focus);
    svg.dot(svg.at(2, 4), ink::curve);
    svg.label(f + QPointF(-16, 18), QStringLiteral("F"), ink::focus);
    svg.label(svg.at(2, 4) + QPointF(-18, -6), QStringLiteral("M"), ink::curve);
    svg.label(svg.at(-2, -6) + QPointF(-14, 0), QStringLiteral("d"), ink::guide);
    svg.label(tangent.p1() + QPointF(7, 4), QStringLiteral("касательная"), ink::guide);
    return svg.text();
}

QString hyperbolaTangent()
{
    // x²/9 − y²/16 = 1 and its point M(3,75; 3).
    Svg svg(360, 260, QPointF(150, 130), 20,
            QStringLiteral("Чертёж: касательная к гиперболе в точке M делит пополам угол "
                           "F₁MF₂; луч из F₂ отражается так, будто вышел из F₁"));
    svg.axes();
    exampleHyperbola(svg, 1.1); // below the tangent's upper end, which carries its name
    const QPointF m(3.75, 3), f1(-5, 0), f2(5, 0);
    const QPointF pm = svg.at(m.x(), m.y()), p1 = svg.at(f1.x(), f1.y()),
                  p2 = svg.at(f2.x(), f2.y());
    const QLineF tangent = tangentAndNormal(svg, m, QPointF(3.75 / 9, -3.0 / 16), 4.5, 3.5);
    svg.line(p1, pm, ink::guide, 1.2, "5 4");
    const QPointF away = pm + unit(pm - p1) * 80;
    svg.line(p2, pm, ink::radius);
    svg.line(pm, away, ink::radius);
    svg.arrowhead(p2, (p2 + pm) / 2, ink::radius);
    svg.arrowhead(pm, away, ink::radius);
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(-22, -6), QStringLiteral("M"), ink::curve);
    svg.label(tangent.p2() + QPointF(7, 9), QStringLiteral("касательная"), ink::guide);
    return svg.text();
}

} // namespace docs
