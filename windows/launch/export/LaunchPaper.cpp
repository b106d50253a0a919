// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchPaper.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace curves::picture {

namespace {

// The kept paths' colours, told apart on paper as on the night sky.
constexpr std::array<QRgb, 8> kKeptInks{qRgb(230, 120, 40), qRgb(60, 170, 90),  qRgb(200, 60, 160),
                                        qRgb(40, 150, 200), qRgb(180, 160, 30), qRgb(150, 90, 220),
                                        qRgb(220, 70, 70),  qRgb(90, 120, 140)};

// Where the picture ends a path: a closed one once round, an open one at ten Earth radii, a
// falling one at the ground.
double endOf(const Orbit &orbit)
{
    // A path that gives both a fall time and a period ends at the ground, so the impact has to be
    // asked for first.
    if (const auto impact = orbit.impactTime())
        return *impact;
    if (const auto period = orbit.period())
        return *period;
    // If ten Earth radii are not reached the end is 0, and the whole path shrinks to its starting
    // point.
    return orbit.timeToReach(10.0 * kEarthRadiusKm).value_or(0.0);
}

// Samples 361 points evenly spaced in time, not in distance, so they lie closer together where the
// body is slow. From 0 to 7200 s they are 20 s apart, and the last one falls on `to`.
QPainterPath pathOf(const Orbit &orbit, const overlays::KmView &view, double from, double to)
{
    QPainterPath path;
    constexpr int kSteps = 360;
    for (int i = 0; i <= kSteps; ++i) {
        const QPointF px = view.toPixels(orbit.at(from + (to - from) * i / kSteps).position);
        if (i == 0)
            path.moveTo(px);
        else
            path.lineTo(px);
    }
    return path;
}

} // namespace

void paintLaunchPaper(QPainter &painter, const LaunchScene &scene,
                      const overlays::LessonOverlay &overlay, bool onWhite)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.5, overlay.style().labelPixels / 9.0);
    // drawPath() fills as well as strokes, so a brush left set would flood the curves.
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < scene.kept.size(); ++i) {
        const Orbit &kept = scene.kept[i];
        // The ninth kept path takes the first colour again.
        painter.setPen(QPen(QColor::fromRgb(kKeptInks[i % kKeptInks.size()]), width));
        painter.drawPath(pathOf(kept, scene.view, 0.0, endOf(kept)));
    }
    const double end = endOf(scene.orbit);
    // A time past the end is held there: with an end of 5400 s, 6000 becomes 5400. The dashed
    // rest, the solid part and the body's dot all use this one value, so they meet at one point.
    const double flown = std::clamp(scene.time, 0.0, end);
    const QColor path = onWhite ? QColor(20, 60, 170) : QColor(255, 214, 64);
    painter.setPen(
        QPen(onWhite ? QColor(120, 120, 140) : QColor(150, 150, 150), width / 2, Qt::DashLine));
    // The rest of the path goes down before the flown part, so the solid line lies on top where
    // they join.
    painter.drawPath(pathOf(scene.orbit, scene.view, flown, end));
    painter.setPen(QPen(path, width));
    if (flown > 0.0)
        painter.drawPath(pathOf(scene.orbit, scene.view, 0.0, flown));
    // Earth over the paths, which end at its surface.
    const double r = kEarthRadiusKm * scene.view.pxPerKm;
    painter.setPen(QPen(onWhite ? QColor(20, 60, 140) : QColor(160, 210, 255), width / 2));
    painter.setBrush(onWhite ? QColor(200, 225, 250) : QColor(40, 100, 190));
    painter.drawEllipse(scene.view.toPixels({0, 0}), r, r);
    overlay.paintStill(painter, scene.view);
    const OrbitState state = scene.orbit.at(flown);
    overlay.paintMoving(painter, scene.view, state);
    painter.setPen(Qt::NoPen);
    painter.setBrush(onWhite ? QColor(200, 30, 30) : QColor(255, 255, 255));
    painter.drawEllipse(scene.view.toPixels(state.position), width * 2.5, width * 2.5);
    painter.restore();
}

} // namespace curves::picture
