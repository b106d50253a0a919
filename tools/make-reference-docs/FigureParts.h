// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the documents' figures are drawn with: an SVG canvas in curve units, the inks of the
// window's diagrams, and the worked examples' curves that several figures share.

#include "Inks.h"

#include <QLineF>
#include <QPointF>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <vector>

namespace docs {

using namespace pictures;

inline QString colour(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

inline QString number(double value)
{
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

inline QString pointText(QPointF p)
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

inline QPointF unit(QPointF v)
{
    return v / std::hypot(v.x(), v.y());
}

// The unit direction `from` turned towards `to` by `angle` radians.
inline QPointF turned(QPointF from, QPointF to, double angle)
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
inline void exampleEllipse(Svg &svg)
{
    svg.polyline(sampled(svg, 0, 2 * M_PI,
                         [](double t) { return QPointF(5 * std::cos(t), 3 * std::sin(t)); }),
                 ink::curve);
}

// Both branches of the worked examples' x²/9 − y²/16 = 1, for |t| ≤ tMax.
inline void exampleHyperbola(Svg &svg, double tMax)
{
    for (double side : {-1.0, 1.0})
        svg.polyline(sampled(svg, -tMax, tMax,
                             [side](double t) {
                                 return QPointF(side * 3 * std::cosh(t), 4 * std::sinh(t));
                             }),
                     ink::curve);
}

// The two foci, named below them, and the point M of the curve (named by the figure).
inline void markFoci(Svg &svg, QPointF f1, QPointF f2, QPointF m)
{
    svg.dot(f1, ink::focus);
    svg.dot(f2, ink::focus);
    svg.dot(m, ink::curve);
    svg.label(f1 + QPointF(-8, 20), QStringLiteral("F₁"), ink::focus);
    svg.label(f2 + QPointF(-6, 20), QStringLiteral("F₂"), ink::focus);
}

// The tangent at m (curve units) of a curve whose gradient there is `normal`, drawn `back`
// and `ahead` units either side of m, and the normal, dashed, `normalLength` units inward.
// Returns the tangent's ends in pixels, for its name.
inline QLineF tangentAndNormal(Svg &svg, QPointF m, QPointF normal, double back, double ahead,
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

// The figures drawn in the other files, by the name the documents ask for them with.
QString cone();
QString dandelinSpheres();
QString ellipseTangent();
QString parabolaTangent();
QString hyperbolaTangent();

} // namespace docs
