// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnergyBars.h"
#include "Inks.h"
#include "OverlayPicture.h"

#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

using namespace curves;
using namespace curves::overlays;

namespace {

// The rows a bar's ink covers down the middle of its slot of a 600 px wide area: the first and
// one past the last (equal when there is none).
struct BarExtent {
    int top = 0;
    int bottom = 0;
    int length() const { return bottom - top; }
};

BarExtent measure(const QImage &picture, int slot, QRgb ink)
{
    BarExtent extent{picture.height(), picture.height()};
    const int x = 100 + slot * 200;
    for (int y = 0; y < picture.height(); ++y)
        if (overlaytest::inkNear(picture, QPointF(x, y), ink, 0)) {
            extent.top = std::min(extent.top, y);
            extent.bottom = y + 1;
        }
    return extent;
}

QImage bars(const Orbit &orbit, double time)
{
    QImage picture = overlaytest::whitePicture(600);
    QPainter painter(&picture);
    const OverlayStyle style{12.0, true};
    paintEnergyFrame(painter, QRectF(0, 0, 600, 600), orbit, style);
    paintEnergyBars(painter, QRectF(0, 0, 600, 600), energyAt(orbit.at(time)), orbit, style);
    return picture;
}

} // namespace

TEST(EnergyBars, CircleShowsThePotentialTwiceTheKinetic)
{
    // On a circle K = GM/2r, U = −GM/r and E = −K: 29,87, −59,75 and −29,87 MJ/kg at 300 km.
    const Orbit circle(Orbit::circularSpeed(300.0), 300.0);
    const QImage picture = bars(circle, 1000.0);
    const BarExtent kinetic = measure(picture, 0, pictures::ink::radius);
    const BarExtent potential = measure(picture, 1, pictures::ink::halfAxis);
    const BarExtent total = measure(picture, 2, pictures::ink::curve);
    // The kinetic bar rises from the zero line the other two fall from.
    EXPECT_GT(kinetic.length(), 20);
    EXPECT_NEAR(potential.top, kinetic.bottom, 2);
    EXPECT_NEAR(total.top, kinetic.bottom, 2);
    EXPECT_NEAR(potential.length(), 2 * kinetic.length(), 2);
    EXPECT_NEAR(total.length(), kinetic.length(), 2);
}

TEST(EnergyBars, TotalStaysWhileKineticAndPotentialTrade)
{
    const Orbit ellipse(9.5, 300.0);
    const QImage atLaunch = bars(ellipse, 0.0);
    const QImage later = bars(ellipse, 6000.0);
    EXPECT_NEAR(measure(later, 2, pictures::ink::curve).length(),
                measure(atLaunch, 2, pictures::ink::curve).length(), 1);
    EXPECT_LT(measure(later, 0, pictures::ink::radius).length(),
              measure(atLaunch, 0, pictures::ink::radius).length() - 10);
    // At the escape speed the total is nil: no bar at all.
    const QImage parabola = bars(Orbit(Orbit::escapeSpeed(300.0), 300.0), 500.0);
    EXPECT_EQ(measure(parabola, 2, pictures::ink::curve).length(), 0);
}
