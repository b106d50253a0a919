// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include "FigureParts.h"

#include <QLineF>
#include <QRegularExpression>

namespace docs {

namespace {

// The figures at the head of each document, in the units of its worked example.

QString circleFigure()
{
    // x² + y² = 16 in cells of 20 pixels; M at 40°, with the radius OM and the tangent there.
    Svg svg(360, 260, QPointF(180, 130), 20,
            QStringLiteral("Чертёж: окружность радиуса R с центром O в начале координат и "
                           "касательная к ней в точке M"));
    svg.axes();
    // The parameter runs a full turn in 120 steps, so the last point lands on the first and the
    // outline closes without a fill.
    svg.polyline(sampled(svg, 0, 2 * M_PI,
                         [](double t) { return QPointF(4 * std::cos(t), 4 * std::sin(t)); }),
                 ink::curve);
    const double t = 40 * M_PI / 180;
    const QPointF m(4 * std::cos(t), 4 * std::sin(t)), o = svg.at(0, 0), pm = svg.at(m.x(), m.y());
    // The radius goes in before the dots at O and M, because later SVG elements cover earlier ones
    // and the dots hide the line's ends.
    svg.line(o, pm, ink::halfAxis, 2);
    // The gradient of x² + y² is parallel to the point itself, so m serves as its own normal; its
    // length does not matter, since the helper normalises it. The tangent direction is the normal
    // turned counter-clockwise, which puts p2 at the upper left end, about (1.1; 4.9), where the
    // name is written below.
    const QLineF tangent = tangentAndNormal(svg, m, m, 3, 3);
    svg.dot(o, ink::focus);
    svg.dot(pm, ink::curve);
    svg.label(o + QPointF(-18, 18), QStringLiteral("O"));
    svg.label(pm + QPointF(7, -5), QStringLiteral("M"), ink::curve);
    svg.label((o + pm) / 2 + QPointF(-14, -4), QStringLiteral("R"), ink::halfAxis);
    svg.label(tangent.p2() + QPointF(8, -3), QStringLiteral("касательная"), ink::guide);
    return svg.text();
}

QString ellipseFigure()
{
    // x²/25 + y²/9 = 1 in units of 25 pixels: foci (±4; 0), directrices x = ±6,25, and
    // M(2,5; 3√3 / 2) joined to the foci.
    Svg svg(360, 240, QPointF(180, 120), 25,
            QStringLiteral("Чертёж: эллипс с полуосями a и b, фокусами F₁ и F₂, директрисами "
                           "d₁ и d₂ и точкой M, соединённой с фокусами"));
    svg.axes();
    // The directrices stand at a²/c = 25/4 = 6.25. Reaching 4.4 units up and down takes 110 of the
    // 120 pixels on either side of the centre.
    for (double side : {-1.0, 1.0})
        svg.line(svg.at(side * 6.25, 4.4), svg.at(side * 6.25, -4.4), ink::guide, 1, "6 4");
    exampleEllipse(svg);
    // M is the ellipse's point at parameter 60°: 5·cos 60° = 2.5 and 3·sin 60° = 1.5·√3. Its
    // distances to the foci are 7 and 3, which add up to 2a = 10.
    const QPointF pm = svg.at(2.5, 1.5 * std::sqrt(3.0)), p1 = svg.at(-4, 0), p2 = svg.at(4, 0);
    svg.line(p1, pm, ink::radius);
    svg.line(p2, pm, ink::radius);
    // The half-axes lie on the coordinate axes, so they are drawn later and thicker to stand out
    // over them.
    svg.line(svg.at(0, 0), svg.at(5, 0), ink::halfAxis, 3);
    svg.line(svg.at(0, 0), svg.at(0, 3), ink::halfAxis, 3);
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(4, -9), QStringLiteral("M"), ink::curve);
    // Label places are tuned by hand against the strokes. At x = −1.2 the line F₁M is at height
    // 1.12, so this baseline sits 0.4 units, or 10 pixels, above it; moving M or a focus means
    // placing the names again.
    svg.label(svg.at(-1.2, 1.52), QStringLiteral("r₁"), ink::radius);
    svg.label(svg.at(2.52, 0.75), QStringLiteral("r₂"), ink::radius);
    svg.label(svg.at(1.8, 0.24), QStringLiteral("a"), ink::halfAxis);
    svg.label(svg.at(0.3, 2.08), QStringLiteral("b"), ink::halfAxis);
    svg.label(svg.at(-6.25, 3.84) + QPointF(7, 0), QStringLiteral("d₁"), ink::guide);
    svg.label(svg.at(6.25, 3.84) + QPointF(-18, 0), QStringLiteral("d₂"), ink::guide);
    return svg.text();
}

QString ellipseString()
{
    // The gardener's ellipse: a thread of length 2a = 10 tied at the foci (±4; 0), kept taut
    // by a pencil at M, draws x²/25 + y²/9 = 1.
    Svg svg(360, 220, QPointF(180, 110), 25,
            QStringLiteral("Чертёж: построение эллипса нитью, закреплённой в фокусах F₁ и F₂ и "
                           "натянутой карандашом в точке M"));
    exampleEllipse(svg);
    // Puts M near (2.04; 2.74), with thread lengths of about 6.63 and 3.37, together 10.
    const double t = 1.15;
    const QPointF m(5 * std::cos(t), 3 * std::sin(t)), pm = svg.at(m.x(), m.y()),
                                                       p1 = svg.at(-4, 0), p2 = svg.at(4, 0);
    svg.line(p1, pm, ink::radius, 1.5);
    svg.line(pm, p2, ink::radius, 1.5);
    // The pencil, leaning outward along the normal.
    const QPointF out = unit(QPointF(m.x() / 25, -m.y() / 9)), side(-out.y(), out.x());
    // A point 12 pixels long widens to a body 8 pixels across, ending 40 pixels from M. The
    // highest corner is then about 2 pixels below the canvas's top edge, so a longer pencil would
    // be cut off. Giving a fill also makes polyline close the shape.
    svg.polyline({pm, pm + out * 12 + side * 4, pm + out * 40 + side * 4, pm + out * 40 - side * 4,
                  pm + out * 12 - side * 4},
                 ink::axes, 1, QStringLiteral("#f3d27a"));
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(-22, -11), QStringLiteral("M"), ink::curve);
    return svg.text();
}

QString parabolaFigure()
{
    // y² = 8x in units of 20 pixels: F(2; 0), the directrix x = −2, M(2; 4) and its foot N.
    Svg svg(300, 260, QPointF(100, 130), 20,
            QStringLiteral("Чертёж: парабола с фокусом F, директрисой d и точкой M, "
                           "равноудалённой от фокуса и директрисы"));
    svg.axes();
    svg.line(svg.at(-2, 6), svg.at(-2, -6), ink::guide, 1, "6 4");
    // Taking y as the parameter gives both arms in one stroke; at y = ±6 the curve reaches x =
    // 4.5.
    svg.polyline(sampled(svg, -6, 6, [](double y) { return QPointF(y * y / 8, y); }), ink::curve);
    // M is 4 units from both F and N, the equality the drawing shows; N must keep M's height for
    // MN to be perpendicular to the directrix.
    const QPointF f = svg.at(2, 0), m = svg.at(2, 4), n = svg.at(-2, 4);
    svg.line(m, f, ink::radius);
    svg.line(m, n, ink::radius);
    svg.dot(f, ink::focus);
    svg.dot(m, ink::curve);
    svg.dot(n, ink::guide);
    svg.label(f + QPointF(6, 18), QStringLiteral("F"), ink::focus);
    svg.label(m + QPointF(-20, -6), QStringLiteral("M"), ink::curve);
    svg.label(n + QPointF(-19, -7), QStringLiteral("N"), ink::guide);
    svg.label(svg.at(0, 0) + QPointF(-16, 19), QStringLiteral("O"));
    svg.label(svg.at(-2, -5.5) + QPointF(-14, 0), QStringLiteral("d"), ink::guide);
    return svg.text();
}

QString hyperbolaFigure()
{
    // x²/9 − y²/16 = 1 in units of 20 pixels: the asymptotes y = ±4x/3, the directrices
    // x = ±1,8, the main rectangle, foci (±5; 0) and M(3,75; 3) joined to them.
    Svg svg(360, 280, QPointF(180, 140), 20,
            QStringLiteral("Чертёж: гипербола с асимптотами, фокусами F₁ и F₂ и точкой M, "
                           "соединённой с фокусами"));
    svg.axes();
    // Each pass draws one of each pair. For the asymptotes, side = −1 gives the rising one and
    // side = 1 the falling one, both with slope 7/5.25 = 4/3; the directrices are at a²/c = 9/5 =
    // 1.8.
    for (double side : {-1.0, 1.0}) {
        svg.line(svg.at(-5.25, side * 7), svg.at(5.25, -side * 7), ink::guide, 1, "6 4");
        svg.line(svg.at(side * 1.8, 6.5), svg.at(side * 1.8, -6.5), ink::guide, 1, "8 3 2 3");
        // The main rectangle dotted, as in the window's diagram.
        svg.line(svg.at(-3, side * 4), svg.at(3, side * 4), ink::frame, 1, "2 3");
        svg.line(svg.at(side * 3, -4), svg.at(side * 3, 4), ink::frame, 1, "2 3");
    }
    exampleHyperbola(svg, std::asinh(1.5)); // to y = ±6
    // M satisfies the equation, 14.0625/9 − 9/16 = 1, and lies 9.25 and 3.25 from the foci, a
    // difference of 2a = 6.
    const QPointF pm = svg.at(3.75, 3), p1 = svg.at(-5, 0), p2 = svg.at(5, 0);
    svg.line(p1, pm, ink::radius);
    svg.line(p2, pm, ink::radius);
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(9, 7), QStringLiteral("M"), ink::curve);
    svg.label(svg.at(-4.25, 0.9), QStringLiteral("r₁"), ink::radius);
    svg.label(svg.at(4.7, 1.4), QStringLiteral("r₂"), ink::radius);
    return svg.text();
}

} // namespace

// Names match exactly, case included. A new figure needs its own branch here, and its text must
// not be empty, because expanded() takes an empty result to mean an unknown name.
QString figure(const QString &name)
{
    if (name == QLatin1String("circle"))
        return circleFigure();
    if (name == QLatin1String("ellipse"))
        return ellipseFigure();
    if (name == QLatin1String("parabola"))
        return parabolaFigure();
    if (name == QLatin1String("hyperbola"))
        return hyperbolaFigure();
    if (name == QLatin1String("cone"))
        return cone();
    if (name == QLatin1String("dandelin"))
        return dandelinSpheres();
    if (name == QLatin1String("ellipse-string"))
        return ellipseString();
    if (name == QLatin1String("ellipse-tangent"))
        return ellipseTangent();
    if (name == QLatin1String("parabola-tangent"))
        return parabolaTangent();
    if (name == QLatin1String("hyperbola-tangent"))
        return hyperbolaTangent();
    return {};
}

// Includes are resolved before figures, so a figure marker inside an included fragment is drawn
// too.
QString expanded(QString html, const std::function<QString(const QString &)> &fragment)
{
    // The optional newline after the marker goes with it, so a fragment ending in its own newline
    // leaves no blank line.
    const QRegularExpression include(QStringLiteral("<!--include:([^ >]+)-->\n?"));
    // Each search starts again from the top, so includes within fragments are expanded as well.
    // The loop ends only when no marker is left, so fragments must not include one another in a
    // circle.
    for (auto match = include.match(html); match.hasMatch(); match = include.match(html)) {
        QString text = fragment(match.captured(1));
        // Without the multiline option ^ matches only at the fragment's start, so just a leading
        // licence line is dropped.
        text.remove(QRegularExpression(QStringLiteral("^<!-- SPDX[^\n]*\n")));
        html.replace(match.capturedStart(), match.capturedLength(), text);
    }
    const QRegularExpression drawing(QStringLiteral("<!--figure:([^ >]+)-->"));
    // Where the next search begins. Stepping past an unknown marker keeps it in the text without
    // matching it forever.
    qsizetype from = 0;
    for (auto match = drawing.match(html); match.hasMatch(); match = drawing.match(html, from)) {
        const QString svg = figure(match.captured(1));
        if (svg.isEmpty()) {
            from = match.capturedEnd();
            continue;
        }
        html.replace(match.capturedStart(), match.capturedLength(), svg);
        // Resumes just after the inserted drawing, whose length differs from the marker's: a
        // 20-character marker at 100 replaced by 2000 characters continues at 2100, not 120.
        from = match.capturedStart() + svg.size();
    }
    return html;
}

} // namespace docs
