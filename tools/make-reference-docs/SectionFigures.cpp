// SPDX-License-Identifier: GPL-3.0-or-later
// The cone's sections, and why a plane section of a cone has foci.
#include "FigureParts.h"

#include <utility>

namespace docs {

namespace {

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

} // namespace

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

QString dandelinSpheres()
{
    // The cone's section through its axis, in pixels (y down): the apex V, the two generators
    // at α to the axis, and the plane seen edge-on, meeting them at A and B. Each sphere inside
    // the cone and touching the plane has its centre on the axis, at t below V, with radius
    // t·sin α; touching the plane makes the centre's distance to it that radius too.
    Svg svg(360, 300, QPointF(0, 0), 1,
            QStringLiteral("Чертёж: шары Данделена, вписанные в конус и касающиеся секущей "
                           "плоскости в фокусах сечения"));
    const double alpha = 24 * M_PI / 180;
    const QPointF v(180, 14), left(-std::sin(alpha), std::cos(alpha)),
        right(std::sin(alpha), std::cos(alpha));
    for (const QPointF side : {left, right})
        svg.line(v, v + side * 310, ink::guide, 1.2);
    const QPointF a = v + left * 80, b = v + right * 157;
    const QPointF along = unit(b - a), normal(-along.y(), along.x());
    svg.line(a, b + along * 30, ink::guide, 1, "6 4"); // the plane
    svg.line(a, b, ink::curve, 5); // the ellipse, edge-on, under the focal distances
    const double s0 = QPointF::dotProduct(normal, v - a);
    std::vector<double> depths;
    for (const double side : {1.0, -1.0})
        depths.push_back(s0 / (side * std::sin(alpha) - normal.y()));
    std::vector<QPointF> foci, touches;
    for (const double t : depths) {
        const QPointF centre = v + QPointF(0, t);
        const double r = t * std::sin(alpha);
        std::vector<QPointF> rim;
        for (int i = 0; i <= 96; ++i)
            rim.push_back(centre + QPointF(std::cos(i * M_PI / 48), std::sin(i * M_PI / 48)) * r);
        svg.polyline(rim, ink::guide, 1.2);
        // The circle along which the sphere touches the cone, seen edge-on.
        const double slant = t * std::cos(alpha);
        svg.line(v + left * slant, v + right * slant, ink::guide, 1, "3 3");
        touches.push_back(v + left * slant);
        foci.push_back(centre - normal * QPointF::dotProduct(normal, centre - a));
    }
    // The point A of the section: its tangents to each sphere, to the plane and along the
    // generator, are equal, so AF₁ + AF₂ = K₁K₂.
    svg.line(touches[0], touches[1], ink::halfAxis, 2.5);
    svg.line(a, foci[0], ink::radius, 2.5);
    svg.line(a, foci[1], ink::radius, 2.5);
    for (const QPointF k : touches)
        svg.dot(k, ink::halfAxis);
    for (const QPointF f : foci)
        svg.dot(f, ink::focus);
    svg.dot(a, ink::curve);
    // A name centred `away` pixels from its point in the direction `towards`.
    auto name = [&](QPointF at, QPointF towards, double away, const QString &text, QRgb ink) {
        svg.label(at + unit(towards) * away + QPointF(-3.5 * text.size(), 5), text, ink);
    };
    name(a, QPointF(-1, 0.1), 19, QStringLiteral("M"), ink::curve);
    name(touches[0], QPointF(-1, 0), 18, QStringLiteral("K₁"), ink::halfAxis);
    name(touches[1], QPointF(-1, -0.6), 18, QStringLiteral("K₂"), ink::halfAxis);
    name(foci[0], normal, 16, QStringLiteral("F₁"), ink::focus);
    name(foci[1], normal, 15, QStringLiteral("F₂"), ink::focus);
    return svg.text();
}

} // namespace docs
