// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include "Inks.h"

#include <QLineF>
#include <QPointF>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace docs {

namespace {

using namespace pictures;

QString colour(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

QString number(double value)
{
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

QString pointText(QPointF p)
{
    return number(p.x()) + ',' + number(p.y());
}

// A figure in curve units (y up) on an SVG canvas of pixels, written as the documents' own
// inline drawings are: the same inks as the window's diagrams, variables italic and
// everything else (digits, indices, words) upright.
class Svg {
public:
    Svg(int width, int height, QPointF origin, double unit, const QString &description)
        : width_(width), height_(height), origin_(origin), unit_(unit)
    {
        body_ = QStringLiteral("<svg role=\"img\" aria-label=\"%1\" "
                               "xmlns=\"http://www.w3.org/2000/svg\" width=\"%2\" height=\"%3\" "
                               "viewBox=\"0 0 %2 %3\">\n")
                    .arg(description)
                    .arg(width)
                    .arg(height);
    }

    QPointF at(double x, double y) const { return origin_ + QPointF(x * unit_, -y * unit_); }

    void line(QPointF a, QPointF b, QRgb ink, double width = 1.5, const char *dash = nullptr)
    {
        body_ += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                                "stroke-width=\"%6\"%7/>\n")
                     .arg(number(a.x()), number(a.y()), number(b.x()), number(b.y()), colour(ink),
                          number(width),
                          dash ? QStringLiteral(" stroke-dasharray=\"%1\"").arg(dash) : QString());
    }

    // `mark` names a small mark (an angle's arc, an arrowhead) as such, for the checks that
    // keep the marks apart.
    void polyline(const std::vector<QPointF> &points, QRgb ink, double width = 2.5,
                  const QString &fill = QStringLiteral("none"), const char *mark = nullptr)
    {
        if (points.size() < 2)
            return;
        QString d;
        for (size_t i = 0; i < points.size(); ++i)
            d += (i == 0 ? QStringLiteral("M") : QStringLiteral(" L")) + pointText(points[i]);
        body_ +=
            QStringLiteral("  <path%6 d=\"%1%2\" fill=\"%3\" stroke=\"%4\" stroke-width=\"%5\" "
                           "stroke-linejoin=\"round\"/>\n")
                .arg(d, fill == QLatin1String("none") ? QString() : QStringLiteral(" z"), fill,
                     colour(ink), number(width),
                     mark ? QStringLiteral(" class=\"%1\"").arg(mark) : QString());
    }

    // A ray's arrowhead at `tip`, pointing away from `from`.
    void arrowhead(QPointF from, QPointF tip, QRgb ink)
    {
        const QPointF d = tip - from;
        const double length = std::hypot(d.x(), d.y());
        const QPointF along = d / length * 9.0, across(-along.y() * 0.4, along.x() * 0.4);
        polyline({tip, tip - along + across, tip - along - across}, ink, 1.0, colour(ink), "arrow");
    }

    void dot(QPointF p, QRgb ink)
    {
        body_ += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"3.5\" fill=\"%3\"/>\n")
                     .arg(number(p.x()), number(p.y()), colour(ink));
    }

    // Text with its baseline starting at `p`; Latin letters (the variables and points) italic,
    // Greek ones upright as Russian practice sets them.
    void label(QPointF p, const QString &text, QRgb ink = ink::axes)
    {
        QString marked = text.toHtmlEscaped();
        marked.replace(QRegularExpression(QStringLiteral("([A-Za-z]+)")),
                       QStringLiteral("<tspan font-style=\"italic\">\\1</tspan>"));
        body_ += QStringLiteral("  <text x=\"%1\" y=\"%2\" fill=\"%3\">%4</text>\n")
                     .arg(number(p.x()), number(p.y()), colour(ink), marked);
    }

    // Coordinate axes through the origin with arrowheads and their names.
    void axes()
    {
        const QPointF left(2, origin_.y()), right(width_ - 2, origin_.y());
        const QPointF bottom(origin_.x(), height_ - 2), top(origin_.x(), 2);
        line(left, right, ink::axes, 1.0);
        line(bottom, top, ink::axes, 1.0);
        arrowhead(left, right, ink::axes);
        arrowhead(bottom, top, ink::axes);
        label(right + QPointF(-12, 18), QStringLiteral("x"));
        label(top + QPointF(10, 14), QStringLiteral("y"));
    }

    // The angle at `vertex` from direction `from` to direction `to` (pixels), as an arc.
    void arc(QPointF vertex, QPointF from, QPointF to, double radius, QRgb ink)
    {
        const double a = std::atan2(from.y(), from.x());
        double b = std::atan2(to.y(), to.x());
        if (b - a > M_PI)
            b -= 2 * M_PI;
        if (a - b > M_PI)
            b += 2 * M_PI;
        std::vector<QPointF> points;
        for (int i = 0; i <= 16; ++i) {
            const double t = a + (b - a) * i / 16;
            points.push_back(vertex + QPointF(std::cos(t), std::sin(t)) * radius);
        }
        polyline(points, ink, 1.2, QStringLiteral("none"), "arc");
    }

    QString text() const { return body_ + QStringLiteral("</svg>"); }

private:
    int width_, height_;
    QPointF origin_;
    double unit_;
    QString body_;
};

QPointF unit(QPointF v)
{
    return v / std::hypot(v.x(), v.y());
}

// The unit direction `from` turned towards `to` by `angle` radians.
QPointF turned(QPointF from, QPointF to, double angle)
{
    const double a = std::atan2(from.y(), from.x()), b = std::atan2(to.y(), to.x());
    const double delta = std::remainder(b - a, 2 * M_PI);
    const double t = a + (delta < 0 ? -angle : angle);
    return QPointF(std::cos(t), std::sin(t));
}

template <typename F> std::vector<QPointF> sampled(const Svg &svg, double from, double to, F at)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= 120; ++i) {
        const QPointF p = at(from + (to - from) * i / 120);
        points.push_back(svg.at(p.x(), p.y()));
    }
    return points;
}

// The worked examples' x²/25 + y²/9 = 1.
void exampleEllipse(Svg &svg)
{
    svg.polyline(sampled(svg, 0, 2 * M_PI,
                         [](double t) { return QPointF(5 * std::cos(t), 3 * std::sin(t)); }),
                 ink::curve);
}

// Both branches of the worked examples' x²/9 − y²/16 = 1, for |t| ≤ tMax.
void exampleHyperbola(Svg &svg, double tMax)
{
    for (double side : {-1.0, 1.0})
        svg.polyline(sampled(svg, -tMax, tMax,
                             [side](double t) {
                                 return QPointF(side * 3 * std::cosh(t), 4 * std::sinh(t));
                             }),
                     ink::curve);
}

// The two foci, named below them, and the point M of the curve (named by the figure).
void markFoci(Svg &svg, QPointF f1, QPointF f2, QPointF m)
{
    svg.dot(f1, ink::focus);
    svg.dot(f2, ink::focus);
    svg.dot(m, ink::curve);
    svg.label(f1 + QPointF(-8, 20), QStringLiteral("F₁"), ink::focus);
    svg.label(f2 + QPointF(-6, 20), QStringLiteral("F₂"), ink::focus);
}

// The plane a·x + c·z = d cutting the double cone x² + y² = (z·tan α)², |z| ≤ 1, drawn in
// a view turned about the axis and slightly raised: the cone, the plane and the section.
void conePanel(Svg &svg, double centre, double a, double c, double d, const QString &name)
{
    const double tanAlpha = 0.5, scale = 70, tilt = 16 * M_PI / 180, turn = 35 * M_PI / 180;
    auto view = [&](double x, double y, double z) {
        const double across = x * std::cos(turn) + y * std::sin(turn),
                     depth = -x * std::sin(turn) + y * std::cos(turn);
        return QPointF(centre + scale * across,
                       98 - scale * (z * std::cos(tilt) - depth * std::sin(tilt)));
    };
    // The plane, as a patch around the cone.
    std::vector<QPointF> patch;
    if (c == 0) {
        const double x = d / a;
        for (auto [y, z] : {std::pair{-0.6, -1.05}, {0.6, -1.05}, {0.6, 1.05}, {-0.6, 1.05}})
            patch.push_back(view(x, y, z));
    } else {
        double low = -0.65, high = 0.65;
        for (double z : {-1.05, 1.05}) {
            if (a == 0)
                break;
            const double x = (d - c * z) / a;
            (a * c < 0) == (z > 0) ? high = std::min(high, x) : low = std::max(low, x);
        }
        for (auto [x, y] : {std::pair{low, -0.6}, {high, -0.6}, {high, 0.6}, {low, 0.6}})
            patch.push_back(view(x, y, (d - a * x) / c));
    }
    svg.polyline(patch, ink::guide, 0.8, QStringLiteral("#e4e9f5"));
    // The cone: its rims and outermost lines.
    for (double z : {-1.0, 1.0}) {
        std::vector<QPointF> rim;
        for (int i = 0; i <= 72; ++i) {
            const double t = 2 * M_PI * i / 72;
            rim.push_back(view(tanAlpha * std::cos(t) * std::abs(z),
                               tanAlpha * std::sin(t) * std::abs(z), z));
        }
        svg.polyline(rim, ink::guide, 1.0);
    }
    // In this view the outermost lines are those through the rims' leftmost and rightmost points.
    for (double side : {-1.0, 1.0}) {
        const double x = side * tanAlpha * std::cos(turn), y = side * tanAlpha * std::sin(turn);
        svg.line(view(x, y, -1), view(-x, -y, 1), ink::guide, 1.0);
    }
    // The section: on the cone's line at angle t, the point at height s with
    // s·(a·tan α·cos t + c) = d, kept where it lies on the drawn part of the cone.
    std::vector<QPointF> run;
    double lastS = 0;
    auto flush = [&] {
        svg.polyline(run, ink::curve, 2.2);
        run.clear();
    };
    for (int i = 0; i <= 240; ++i) {
        const double t = 2 * M_PI * i / 240;
        const double denominator = a * tanAlpha * std::cos(t) + c;
        const double s = std::abs(denominator) < 1e-9 ? 1e9 : d / denominator;
        if (std::abs(s) > 1 || (!run.empty() && (s > 0) != (lastS > 0))) {
            flush();
            if (std::abs(s) > 1)
                continue;
        }
        run.push_back(view(s * tanAlpha * std::cos(t), s * tanAlpha * std::sin(t), s));
        lastS = s;
    }
    flush();
    svg.label(QPointF(centre - 3.6 * name.size(), 204), name);
}

QString cone()
{
    Svg svg(560, 214, QPointF(0, 0), 1,
            QStringLiteral("Чертёж: четыре двойных конуса, рассечённых плоскостями; в сечениях "
                           "окружность, эллипс, парабола и гипербола"));
    conePanel(svg, 70, 0, 1, 0.6, QStringLiteral("окружность"));
    conePanel(svg, 210, -0.9, 1, 0.5, QStringLiteral("эллипс"));
    conePanel(svg, 350, -2, 1, 0.3, QStringLiteral("парабола"));
    conePanel(svg, 490, 1, 0, 0.22, QStringLiteral("гипербола"));
    return svg.text();
}

// The tangent at m (curve units) of a curve whose gradient there is `normal`, drawn `back`
// and `ahead` units either side of m, and the normal, dashed, `normalLength` units inward.
// Returns the tangent's ends in pixels, for its name.
QLineF tangentAndNormal(Svg &svg, QPointF m, QPointF normal, double back, double ahead,
                        double normalLength = 0)
{
    const QPointF n = unit(normal), t(-n.y(), n.x());
    const QLineF tangent(svg.at(m.x() - t.x() * back, m.y() - t.y() * back),
                         svg.at(m.x() + t.x() * ahead, m.y() + t.y() * ahead));
    svg.line(tangent.p1(), tangent.p2(), ink::guide, 1.5);
    if (normalLength > 0)
        svg.line(svg.at(m.x(), m.y()),
                 svg.at(m.x() - n.x() * normalLength, m.y() - n.y() * normalLength), ink::guide,
                 1.2, "5 4");
    return tangent;
}

// The figures at the head of each document, in the units of its worked example.

QString circleFigure()
{
    // x² + y² = 16 in cells of 20 pixels; M at 40°, with the radius OM and the tangent there.
    Svg svg(360, 260, QPointF(180, 130), 20,
            QStringLiteral("Чертёж: окружность радиуса R с центром O в начале координат и "
                           "касательная к ней в точке M"));
    svg.axes();
    svg.polyline(sampled(svg, 0, 2 * M_PI,
                         [](double t) { return QPointF(4 * std::cos(t), 4 * std::sin(t)); }),
                 ink::curve);
    const double t = 40 * M_PI / 180;
    const QPointF m(4 * std::cos(t), 4 * std::sin(t)), o = svg.at(0, 0), pm = svg.at(m.x(), m.y());
    svg.line(o, pm, ink::halfAxis, 2);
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
    for (double side : {-1.0, 1.0})
        svg.line(svg.at(side * 6.25, 4.4), svg.at(side * 6.25, -4.4), ink::guide, 1, "6 4");
    exampleEllipse(svg);
    const QPointF pm = svg.at(2.5, 1.5 * std::sqrt(3.0)), p1 = svg.at(-4, 0), p2 = svg.at(4, 0);
    svg.line(p1, pm, ink::radius);
    svg.line(p2, pm, ink::radius);
    svg.line(svg.at(0, 0), svg.at(5, 0), ink::halfAxis, 3);
    svg.line(svg.at(0, 0), svg.at(0, 3), ink::halfAxis, 3);
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(4, -9), QStringLiteral("M"), ink::curve);
    svg.label(svg.at(-1.2, 1.52), QStringLiteral("r₁"), ink::radius);
    svg.label(svg.at(2.52, 0.75), QStringLiteral("r₂"), ink::radius);
    svg.label(svg.at(1.8, 0.24), QStringLiteral("a"), ink::halfAxis);
    svg.label(svg.at(0.3, 2.08), QStringLiteral("b"), ink::halfAxis);
    svg.label(svg.at(-6.25, 3.84) + QPointF(7, 0), QStringLiteral("d₁"), ink::guide);
    svg.label(svg.at(6.25, 3.84) + QPointF(-18, 0), QStringLiteral("d₂"), ink::guide);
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
    svg.polyline(sampled(svg, -6, 6, [](double y) { return QPointF(y * y / 8, y); }), ink::curve);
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
    for (double side : {-1.0, 1.0}) {
        svg.line(svg.at(-5.25, side * 7), svg.at(5.25, -side * 7), ink::guide, 1, "6 4");
        svg.line(svg.at(side * 1.8, 6.5), svg.at(side * 1.8, -6.5), ink::guide, 1, "8 3 2 3");
        // The main rectangle dotted, as in the window's diagram.
        svg.line(svg.at(-3, side * 4), svg.at(3, side * 4), ink::frame, 1, "2 3");
        svg.line(svg.at(side * 3, -4), svg.at(side * 3, 4), ink::frame, 1, "2 3");
    }
    exampleHyperbola(svg, std::asinh(1.5)); // to y = ±6
    const QPointF pm = svg.at(3.75, 3), p1 = svg.at(-5, 0), p2 = svg.at(5, 0);
    svg.line(p1, pm, ink::radius);
    svg.line(p2, pm, ink::radius);
    markFoci(svg, p1, p2, pm);
    svg.label(pm + QPointF(9, 7), QStringLiteral("M"), ink::curve);
    svg.label(svg.at(-4.25, 0.9), QStringLiteral("r₁"), ink::radius);
    svg.label(svg.at(4.7, 1.4), QStringLiteral("r₂"), ink::radius);
    return svg.text();
}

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

} // namespace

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
    if (name == QLatin1String("ellipse-tangent"))
        return ellipseTangent();
    if (name == QLatin1String("parabola-tangent"))
        return parabolaTangent();
    if (name == QLatin1String("hyperbola-tangent"))
        return hyperbolaTangent();
    return {};
}

QString expanded(QString html, const std::function<QString(const QString &)> &fragment)
{
    const QRegularExpression include(QStringLiteral("<!--include:([^ >]+)-->\n?"));
    for (auto match = include.match(html); match.hasMatch(); match = include.match(html)) {
        QString text = fragment(match.captured(1));
        text.remove(QRegularExpression(QStringLiteral("^<!-- SPDX[^\n]*\n")));
        html.replace(match.capturedStart(), match.capturedLength(), text);
    }
    const QRegularExpression drawing(QStringLiteral("<!--figure:([^ >]+)-->"));
    qsizetype from = 0;
    for (auto match = drawing.match(html); match.hasMatch(); match = drawing.match(html, from)) {
        const QString svg = figure(match.captured(1));
        if (svg.isEmpty()) {
            from = match.capturedEnd();
            continue;
        }
        html.replace(match.capturedStart(), match.capturedLength(), svg);
        from = match.capturedStart() + svg.size();
    }
    return html;
}

} // namespace docs
