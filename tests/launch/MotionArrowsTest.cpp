// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotionArrows.h"
#include "Inks.h"
#include "LaunchModel.h"
#include "OverlayPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves;
using namespace curves::overlays;

namespace {

// Earth's centre at (500, 500) px, 100 km a pixel: from 300 km the launch point is drawn at
// (500, 433,29); 20 px per km/s.
const KmView kView{{500.0, 500.0}, 0.01};
// The first number is px per km/s, the second px per m/s²: 8 km/s is drawn 160 px long and a pull
// of 9 m/s² 90 px.
const ArrowScale kScale{20.0, 10.0};
// 6371 + 300 = 6671 km from the centre is 66.71 px at 0.01 px per km, subtracted because y grows
// downward on the picture.
const QPointF kLaunchPoint(500.0, 500.0 - 66.71);

} // namespace

TEST(MotionArrows, DraggedTipGivesTheLaunchInTheModelsSteps)
{
    struct Case {
        const char *what;
        QPointF offset; // from the launch point, px, y downward
        double speed;
        double angle;
    };
    // An offset divided by 20 px gives km/s: (100, 36) is 5 across and 1.8 down, so √(25 + 3.24) =
    // 5.31 km/s at -19.8°, rounded to -20°. Behind the launch point only the angle is limited:
    // (-50, -10) keeps its whole length, √(6.25 + 0.25) = 2.55 km/s. The last case asks for 25
    // km/s and must stop at kMaxSpeed.
    const Case cases[] = {
        {"horizontal", {160.0, 0.0}, 8.00, 0.0},
        {"rounded to 0,01 km/s", {160.6, 0.0}, 8.03, 0.0},
        {"straight up", {0.0, -100.0}, 5.00, 90.0},
        {"45 degrees up", {100.0, -100.0}, 7.07, 45.0},
        {"rounded to a degree", {100.0, 36.0}, 5.31, -20.0},
        {"behind the launch point stands straight up", {-50.0, -10.0}, 2.55, 90.0},
        {"behind the launch point stands straight down", {-50.0, 10.0}, 2.55, -90.0},
        {"no faster than the model allows", {500.0, 0.0}, LaunchModel::kMaxSpeed, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LaunchModel model;
        // This is the same 300 km that kLaunchPoint and launchVelocityAt are given, so the offset
        // is measured from the arrow's tail.
        model.setHeight(300.0);
        model.setLaunchVelocity(launchVelocityAt(kView, 300.0, kLaunchPoint + c.offset, kScale));
        EXPECT_NEAR(model.speed(), c.speed, 1e-9);
        EXPECT_NEAR(model.angle(), c.angle, 1e-9);
    }
}

TEST(MotionArrows, ArrowsPointAlongTheVelocityAndTowardsEarth)
{
    // At the launch of a circle from 300 km the velocity is 7,73 km/s across, the pull
    // GM/r² = 8,957 m/s² straight down.
    const Orbit orbit(Orbit::circularSpeed(300.0), 300.0);
    QImage picture = overlaytest::whitePicture(1000);
    {
        QPainter painter(&picture);
        paintMotionArrows(painter, kView, orbit.at(0.0), kScale, OverlayStyle{12.0, true});
    }
    // 7.7299 · 20 = 154.6 px to the right and 8.957 · 10 = 89.6 px down. The looks at 0.6 of these
    // lengths fall on the shafts, well clear of the tips.
    const double velocityTip = 7.7299 * kScale.pxPerKmPerS;
    const double pullTip = 8.957 * kScale.pxPerMPerS2;
    EXPECT_TRUE(overlaytest::inkNear(picture, kLaunchPoint + QPointF(velocityTip * 0.6, 0),
                                     pictures::ink::curve));
    EXPECT_TRUE(overlaytest::inkNear(picture, kLaunchPoint + QPointF(0, pullTip * 0.6),
                                     pictures::ink::focus));
    // These looks go 20 px past each tip: an arrow of the right direction but too great a length
    // would pass the checks above and fail here.
    EXPECT_FALSE(overlaytest::inkNear(picture, kLaunchPoint + QPointF(velocityTip + 20, 0),
                                      pictures::ink::curve, 1));
    EXPECT_FALSE(overlaytest::inkNear(picture, kLaunchPoint + QPointF(0, pullTip + 20),
                                      pictures::ink::focus, 1));
}
