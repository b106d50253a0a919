// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeometryOverlay.h"

#include "Inks.h"
#include "OverlayText.h"
#include "launch/FlightTexts.h"

#include <QPainterPath>

#include <cmath>

namespace curves::overlays {

namespace {

// Draws the geometry of an orbit's conic and the distances that define it, and writes the same
// facts as text. Points are worked out in kilometres and turned into pixels by the view just
// before drawing. paintGeometry() lays down what belongs to the curve itself, while
// paintFocalRadii() adds what depends on the body's place, with its wording from
// focalRadiiTexts(). Which parts appear follows from the conic's kind and from whether it has a
// centre and a second focus.
Vector2 plus(Vector2 a, Vector2 b)
{
    return {a.x + b.x, a.y + b.y};
}
Vector2 times(Vector2 a, double k)
{
    return {a.x * k, a.y * k};
}

// 6778 km becomes 6.778 and is shown to two decimals, as 6,78.
QString thousandsKm(double km)
{
    return russianNumber(km / 1000.0, 2);
}

void mark(QPainter &painter, const KmView &view, Vector2 at, const QString &letter,
          const QColor &ink, const OverlayStyle &style)
{
    const QPointF px = view.toPixels(at);
    // Labels of 24 pixels give a dot of radius 4; below 18 the radius stays at 3.
    const double radius = std::max(3.0, style.labelPixels / 6.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(px, radius, radius);
    drawLabel(painter, px, letter, ink, style);
}

// Runs `reach` to both sides of the point, in kilometres when the direction has unit length.
void line(QPainter &painter, const KmView &view, const Line &through, double reach, const QPen &pen)
{
    painter.setPen(pen);
    painter.drawLine(view.toPixels(plus(through.point, times(through.direction, -reach))),
                     view.toPixels(plus(through.point, times(through.direction, reach))));
}

void segment(QPainter &painter, const KmView &view, Vector2 from, Vector2 to, const QPen &pen,
             const QString &label, const OverlayStyle &style)
{
    painter.setPen(pen);
    painter.drawLine(view.toPixels(from), view.toPixels(to));
    // The label stands 65% of the way towards `to`: between x = 100 and x = 200 it is at 165. An
    // empty label leaves the bare line.
    if (!label.isEmpty())
        drawLabel(painter, view.toPixels(from) * 0.35 + view.toPixels(to) * 0.65, label,
                  pen.color(), style);
}

QPen pen(const QColor &ink, double width, Qt::PenStyle dash = Qt::SolidLine)
{
    QPen result(ink, width, dash);
    // A cosmetic pen keeps its width whatever the painter's scale.
    result.setCosmetic(true);
    return result;
}

// The branch of a hyperbola the body does not fly, x = a cosh u, y = b sinh u.
void otherBranch(QPainter &painter, const KmView &view, const ConicGeometry &conic, double reach,
                 const QPen &faint)
{
    // Chosen so that the branch runs from x = a at its vertex to x = a + reach at its ends. With a
    // = 10000 and reach = 30000 the cosh is 4 and uMax about 2.06. The lower bound of 1 keeps
    // acosh within its domain.
    const double uMax = std::acosh(std::max(1.0, reach / conic.a + 1.0));
    QPainterPath path;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        // Runs evenly from −uMax to uMax; the middle step, 48 of 96, is u = 0, so the vertex
        // itself is drawn.
        const double u = -uMax + 2.0 * uMax * i / steps;
        const QPointF px =
            view.toPixels(conic.fromOwnAxes({conic.a * std::cosh(u), conic.b * std::sinh(u)}));
        if (i == 0)
            path.moveTo(px);
        else
            path.lineTo(px);
    }
    painter.setPen(faint);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

void paintGeometry(QPainter &painter, const KmView &view, const ConicGeometry &conic, double reach,
                   const OverlayStyle &style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(2.0, style.labelPixels / 10.0);
    const QColor guide = style.ink(pictures::ink::guide);
    const QColor halfAxis = style.ink(pictures::ink::halfAxis);
    const QColor focus = style.ink(pictures::ink::focus);
    const QPen dashed = pen(guide, width, Qt::DashLine);
    for (const Line &directrix : conic.directrices)
        line(painter, view, directrix, reach, dashed);
    for (const Line &asymptote : conic.asymptotes)
        line(painter, view, asymptote, reach, dashed);
    // The major (real) axis, or the parabola's, through F₁ and the vertex.
    line(painter, view, {conic.focus1, conic.majorAxis}, reach, pen(guide, width, Qt::DotLine));
    // The centre is optional and is read only inside this test. A parabola gets neither O nor
    // half-axes; its vertex is marked further down instead.
    if (conic.centre && conic.kind != OrbitKind::Parabola) {
        const QPen axis = pen(halfAxis, width * 1.5);
        // The semi-major (real) axis from O to the vertex the body passes.
        segment(painter, view, *conic.centre, conic.vertex, axis, QStringLiteral("a"), style);
        // A closed curve passes at distance b from O along the minor axis. A hyperbola does not
        // cross that axis, so no b is drawn for it.
        if (conic.kind != OrbitKind::Hyperbola)
            segment(painter, view, *conic.centre,
                    plus(*conic.centre, times(conic.minorAxis, conic.b)), axis, QStringLiteral("b"),
                    style);
        mark(painter, view, *conic.centre, QStringLiteral("O"), halfAxis, style);
    }
    if (conic.kind == OrbitKind::Hyperbola) {
        QColor faint = style.ink(pictures::ink::curve);
        faint.setAlphaF(0.4);
        otherBranch(painter, view, conic, reach, pen(faint, width));
    }
    if (conic.kind == OrbitKind::Parabola)
        mark(painter, view, conic.vertex, QStringLiteral("V"), style.ink(pictures::ink::curve),
             style);
    // The foci come last, so their dots lie over the axes and guides.
    mark(painter, view, conic.focus1, QStringLiteral("F₁"), focus, style);
    if (conic.focus2)
        mark(painter, view, *conic.focus2, QStringLiteral("F₂"), focus, style);
    painter.restore();
}

// Returns either one text or three, and paintFocalRadii() relies on the order: the first length,
// the second, then the law. On an ellipse with r₁ = 7000 km and r₂ = 13000 km the law reads r₁ +
// r₂ = 20,00 = 2a.
QStringList focalRadiiTexts(const ConicGeometry &conic, Vector2 body)
{
    const FocalRadii radii = focalRadii(conic, body);
    const QString r1 = thousandsKm(radii.r1);
    if (conic.kind == OrbitKind::Parabola && radii.toDirectrix)
        return {QStringLiteral("r = ") + r1,
                QStringLiteral("d = ") + thousandsKm(*radii.toDirectrix), QStringLiteral("r = d")};
    // Without a second radius there is no law to state, so the single length stands alone.
    if (!radii.r2)
        return {QStringLiteral("r = ") + r1};
    const QString r2 = thousandsKm(*radii.r2);
    // The sum or difference is taken in kilometres and rounded once, so its last digit may differ
    // from the rounded lengths: 7004 and 13004 show as 7,00 and 13,00 but add up to 20,01.
    const QString law =
        conic.kind == OrbitKind::Hyperbola
            ? QStringLiteral("|r₁ − r₂| = ") + thousandsKm(std::abs(radii.r1 - *radii.r2))
            : QStringLiteral("r₁ + r₂ = ") + thousandsKm(radii.r1 + *radii.r2);
    return {QStringLiteral("r₁ = ") + r1, QStringLiteral("r₂ = ") + r2,
            law + QStringLiteral(" = 2a")};
}

void paintFocalRadii(QPainter &painter, const KmView &view, const ConicGeometry &conic,
                     Vector2 body, QPointF lawAt, const OverlayStyle &style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QStringList texts = focalRadiiTexts(conic, body);
    const QColor ink = style.ink(pictures::ink::radius);
    const QPen radius = pen(ink, std::max(2.0, style.labelPixels / 10.0));
    // Each length at the middle of its segment, the definition the lengths keep apart.
    segment(painter, view, conic.focus1, body, radius, texts.value(0), style);
    // value() gives an empty string past the end of the list, and segment() then draws the line
    // without a label.
    if (conic.focus2)
        segment(painter, view, *conic.focus2, body, radius, texts.value(1), style);
    if (conic.kind == OrbitKind::Parabola && !conic.directrices.empty()) {
        // The foot of the perpendicular from the body to the directrix.
        const Line &directrix = conic.directrices.front();
        const Vector2 offset{body.x - directrix.point.x, body.y - directrix.point.y};
        // The dot product is how far along the directrix the body lies, given a direction of unit
        // length. With the focus at the origin, the directrix x = −2000 through (−2000, 0) and the
        // body at (3000, 4000), it is 4000; the foot is (−2000, 4000), and d = 5000 equals r.
        const double along = offset.x * directrix.direction.x + offset.y * directrix.direction.y;
        segment(painter, view, plus(directrix.point, times(directrix.direction, along)), body,
                radius, texts.value(1), style);
    }
    // Three texts mean that the last one is the law; a lone length is already on its segment.
    if (texts.size() == 3)
        drawLabel(painter, lawAt, texts.last(), ink, style);
    painter.restore();
}

QStringList geometryReadouts(const ConicGeometry &conic)
{
    QStringList lines;
    // A parabola has no finite a, b or c, so its list holds just p and the equation.
    if (conic.kind != OrbitKind::Parabola)
        lines << QStringLiteral("a = %1 тыс. км").arg(thousandsKm(conic.a))
              << QStringLiteral("b = %1 тыс. км").arg(thousandsKm(conic.b))
              << QStringLiteral("c = %1 тыс. км").arg(thousandsKm(conic.c));
    lines << QStringLiteral("p = %1 тыс. км").arg(thousandsKm(conic.p)) << canonicalEquation(conic);
    return lines;
}

} // namespace curves::overlays
