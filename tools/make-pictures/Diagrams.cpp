// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagrams.h"

#include "Inks.h"
#include "Sheet.h"

#include <cmath>

namespace pictures {

namespace {

// Draws the four reference diagrams. A drawing function opens a Sheet with its layout size, the
// wanted output size, the origin and the unit, then adds axes, curve, segments, points and labels,
// and returns what finish() gives. Later strokes lie over earlier ones, so the order of calls is
// part of the picture. sheet.at() turns curve coordinates into painter positions; offsets added to
// its result are therefore in layout pixels, not in the curve's units. diagrams() ties the
// functions to their file names and sizes.
const QColor kCurve(ink::curve);
const QColor kFocus(ink::focus);
const QColor kRadius(ink::radius);
const QColor kHalfAxis(ink::halfAxis);
const QColor kGuide(ink::guide);

QPointF middle(QPointF a, QPointF b)
{
    return (a + b) / 2.0;
}

} // namespace

// The table is built on the first call and then shared by reference. For the last three entries
// the shown size equals the layout size their function gives its Sheet, so change both together;
// the circle is laid out at its stored 128 x 128 instead.
const std::array<Diagram, 4> &diagrams()
{
    static const std::array<Diagram, 4> all{{
        {"circle.jpg", QSize(128, 128), QSize(217, 217), circleDiagram},
        {"ellipse.jpg", QSize(341, 272), QSize(345, 241), ellipseDiagram},
        {"parabola.jpg", QSize(300, 250), QSize(241, 177), parabolaDiagram},
        {"hyperbola.jpg", QSize(300, 300), QSize(257, 217), hyperbolaDiagram},
    }};
    return all;
}

QImage circleDiagram(QSize pixels, LabelLayer *labels)
{
    // Shown uniformly enlarged, so laid out in its stored pixels. Units are grid cells of 12
    // pixels; the circle of radius 4 is centred at the origin.
    Sheet sheet(QSize(128, 128), pixels, QPointF(64, 64), 12, labels);
    sheet.grid(1);
    sheet.axes("x", "y");
    const double r = 4;
    sheet.curve(sampled(sheet, 0, 2 * M_PI, 240,
                        [r](double t) { return QPointF(r * std::cos(t), r * std::sin(t)); }));
    auto onCircle = [&](double degrees) {
        const double t = degrees * M_PI / 180.0;
        return sheet.at(r * std::cos(t), r * std::sin(t));
    };
    const QPointF a = onCircle(125), b = onCircle(25), c = onCircle(-65), d = onCircle(200);
    sheet.segment(a, b, kRadius, true);
    sheet.segment(b, c, kRadius, true);
    sheet.segment(c, d, kRadius, true);
    sheet.segment(sheet.at(0, 0), a, kHalfAxis, false, 1.6);
    sheet.label(middle(sheet.at(0, 0), a) + QPointF(-15, 5), "R", {}, 12, kHalfAxis.darker(120));
    sheet.point(sheet.at(0, 0), {}, {});
    sheet.point(a, "A", QPointF(-12, -5), kCurve);
    sheet.point(b, "B", QPointF(4, -4), kCurve);
    sheet.point(c, "C", QPointF(4, 12), kCurve);
    sheet.point(d, "D", QPointF(-13, 14), kCurve);
    return sheet.finish();
}

QImage ellipseDiagram(QSize pixels, LabelLayer *labels)
{
    // Pixel units: half-axes a = 125 and b = 75, the 5 : 3 of the document's x^2/25 + y^2/9 = 1,
    // so the foci lie c = sqrt(a^2 - b^2) = 100 out.
    Sheet sheet(QSize(345, 241), pixels, QPointF(172, 108), 1, labels);
    const double a = 125, b = 75, c = std::sqrt(a * a - b * b);
    sheet.axes("x", "y");
    sheet.curve(sampled(sheet, 0, 2 * M_PI, 360,
                        [=](double t) { return QPointF(a * std::cos(t), b * std::sin(t)); }));
    // Half-axes drawn over the coordinate axes.
    sheet.segment(sheet.at(0, 0), sheet.at(a, 0), kHalfAxis, false, 2.4);
    sheet.segment(sheet.at(0, 0), sheet.at(0, b), kHalfAxis, false, 2.4);
    sheet.label(sheet.at(a * 0.45, 0) + QPointF(0, -6), "a", {}, 0, kHalfAxis.darker(120));
    sheet.label(sheet.at(0, b * 0.75) + QPointF(-13, 0), "b", {}, 0, kHalfAxis.darker(120));
    const QPointF m = sheet.at(a * std::cos(1.1), b * std::sin(1.1));
    const QPointF f1 = sheet.at(-c, 0), f2 = sheet.at(c, 0);
    sheet.segment(f1, m, kRadius, false, 1.5);
    sheet.segment(f2, m, kRadius, false, 1.5);
    sheet.label(f1 + (m - f1) * 0.35 + QPointF(-9, -9), "r", "1", 0, kRadius.darker(120));
    sheet.label(middle(f2, m) + QPointF(7, 0), "r", "2", 0, kRadius.darker(120));
    sheet.point(f1, "F1", QPointF(-8, 18), kFocus);
    sheet.point(f2, "F2", QPointF(-8, 18), kFocus);
    sheet.point(m, "M", QPointF(5, -6), kCurve);
    sheet.formula(QPointF(172, 220), QString::fromUtf8("r\u2081 + r\u2082 = 2a"), 17);
    return sheet.finish();
}

QImage parabolaDiagram(QSize pixels, LabelLayer *labels)
{
    // y^2 = 2px with p = 44 pixels: focus at (p/2, 0), directrix x = -p/2.
    Sheet sheet(QSize(241, 177), pixels, QPointF(70, 100), 1, labels);
    const double p = 44;
    sheet.axes("x", "y");
    sheet.segment(sheet.at(-p / 2, 98), sheet.at(-p / 2, -76), kGuide, true, 1.5);
    sheet.painter().save();
    sheet.painter().translate(sheet.at(-p / 2, -70) + QPointF(-8, 0));
    sheet.painter().rotate(-90);
    sheet.label(QPointF(0, 0), QString::fromUtf8("директриса"), {}, 13, kGuide.darker(130));
    sheet.painter().restore();
    sheet.curve(
        sampled(sheet, -76, 96, 240, [p](double y) { return QPointF(y * y / (2 * p), y); }));
    const double my = 76, mx = my * my / (2 * p);
    const QPointF m = sheet.at(mx, my), f = sheet.at(p / 2, 0), n = sheet.at(-p / 2, my);
    sheet.segment(m, f, kRadius, false, 1.6);
    sheet.segment(m, n, kRadius, false, 1.6);
    sheet.equalMark(m, f, kRadius, 0.6); // past the middle, where the curve is farther off
    sheet.equalMark(m, n, kRadius);
    sheet.point(f, "F", QPointF(-4, 18), kFocus);
    sheet.point(n, "N", QPointF(-15, -4), kGuide.darker(120));
    sheet.point(m, "M", QPointF(7, 12), kCurve);
    sheet.formula(QPointF(178, 160), "MF = MN", 14);
    return sheet.finish();
}

QImage hyperbolaDiagram(QSize pixels, LabelLayer *labels)
{
    // x^2/a^2 - y^2/b^2 = 1 with a = 33, b = 44 pixels, the 3 : 4 of the document's
    // x^2/9 - y^2/16 = 1; foci at c = sqrt(a^2 + b^2) = 55.
    Sheet sheet(QSize(257, 217), pixels, QPointF(128, 100), 1, labels);
    const double a = 33, b = 44, c = std::sqrt(a * a + b * b);
    sheet.axes("x", "y", QPointF(-26, 13)); // between the asymptotes, under r1
    // The asymptotes y = ±(b/a)x and the main rectangle that gives them.
    sheet.segment(sheet.at(-140, -140 * b / a), sheet.at(140, 140 * b / a), kGuide, true);
    sheet.segment(sheet.at(-140, 140 * b / a), sheet.at(140, -140 * b / a), kGuide, true);
    const QRectF box(sheet.at(-a, b), sheet.at(a, -b));
    QPen frame(QColor(ink::frame), 1.0, Qt::DotLine);
    sheet.painter().setPen(frame);
    sheet.painter().setBrush(Qt::NoBrush);
    sheet.painter().drawRect(box);
    for (double side : {-1.0, 1.0}) {
        sheet.curve(sampled(sheet, -2.1, 2.1, 240, [=](double t) {
            return QPointF(side * a * std::cosh(t), b * std::sinh(t));
        }));
    }
    sheet.segment(sheet.at(0, 0), sheet.at(a, 0), kHalfAxis, false, 2.4);
    sheet.label(sheet.at(a * 0.5, 0) + QPointF(0, -4), "a", {}, 0, kHalfAxis.darker(120));
    const QPointF m = sheet.at(a * std::cosh(0.95), b * std::sinh(0.95));
    const QPointF f1 = sheet.at(-c, 0), f2 = sheet.at(c, 0);
    sheet.segment(f1, m, kRadius, false, 1.5);
    sheet.segment(f2, m, kRadius, false, 1.5);
    // Above r1 where it crosses into the main rectangle, clear of its dotted top edge.
    sheet.label(sheet.at(-14, 31), "r", "1", 0, kRadius.darker(120));
    sheet.label(middle(f2, m) + QPointF(6, 4), "r", "2", 0, kRadius.darker(120));
    sheet.point(f1, "F1", QPointF(-22, 14), kFocus);
    sheet.point(f2, "F2", QPointF(5, 14), kFocus);
    sheet.point(m, "M", QPointF(9, 9), kCurve); // outside the branch, below where it climbs
    sheet.formula(QPointF(128, 201), QString::fromUtf8("|r\u2081 \u2212 r\u2082| = 2a"), 15);
    return sheet.finish();
}

} // namespace pictures
