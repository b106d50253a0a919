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

} // namespace docs
