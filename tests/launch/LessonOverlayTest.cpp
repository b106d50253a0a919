// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonOverlay.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace curves;
using namespace curves::overlays;

// A tick repaints only movingBounds: whatever the moving part draws must lie inside it, or
// the screen keeps stale pieces of arrows and labels.
TEST(LessonOverlay, MovingPartStaysInsideItsBounds)
{
    // The order here is what, speed in km/s, angle in degrees, time in seconds after launch, and
    // the parts switched on.
    struct Case {
        const char *what;
        double speed;
        double angle;
        double time;
        LessonOverlay::Choices choices;
    };
    const LessonOverlay::Choices all{true, true, true, true, 8};
    // The parabola's speed is √(2GM/r) for r = 6671 km, written to a double's full digits because
    // the slightest change either way makes the curve an ellipse or a hyperbola.
    const Case cases[] = {
        {"ellipse, everything", 9.3, 0.0, 3000.0, all},
        {"ellipse at its launch, arrows alone", 8.5, 20.0, 0.0, {false, false, true, false, 8}},
        {"hyperbola, everything", 12.0, 0.0, 1500.0, all},
        {"parabola, geometry alone",
         10.931711827967826,
         0.0,
         2500.0,
         {true, false, false, false, 8}},
        {"falling, everything", 2.0, -30.0, 100.0, all},
    };
    const QSize size(1366, 768);
    const KmView view{{500.0, 384.0}, 330.0 / 25000.0};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Orbit orbit(c.speed, 300.0, c.angle);
        LessonOverlay overlay;
        overlay.choose(c.choices);
        overlay.showPath(orbit, {});
        overlay.layOut(size, 1.0, false);
        const OrbitState state = orbit.at(c.time);
        // The picture starts fully transparent, so a non-zero alpha marks a pixel that paintMoving
        // touched, even the faint edge of an antialiased line.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            overlay.paintMoving(painter, view, state);
        }
        // The bounds are asked for with the same view and state as the painting, after the same
        // layOut; with other values the comparison would mean nothing.
        const QRect bounds = overlay.movingBounds(view, state);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) != 0)
                    ++(bounds.contains(x, y) ? inside : outside);
        // Without this lower limit an overlay that painted nothing would pass, since it would have
        // no pixels outside either.
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
    }
}
