// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sphere.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace pictures {

// The animation backgrounds take the sprite's size because the motion paths are given for
// the sprite's top-left corner: Earth goes where the sprite's centre circles.

// The demonstration's sky, 600 x 600: Earth under the centre of the sprite's circle (300, 300).
QImage demonstrationScene(QSize sprite);

// The transformation window's sky in window client coordinates, 1008 x 632: the picture
// control shows columns 8 onwards, the background file columns 0 to 999.
QImage transformationScene(QSize sprite);

// The main window's picture, 387 x 507: hyperbolic flights past Earth on coordinate axes.
// The window shows only the top-left 337 x 401, so everything that matters is there. At
// `scale` 2 it is the picture for large zoom factors (Qt's @2x), twice as many pixels.
QImage mainScene(int scale);

// The launch window's Earth from space, lit from the upper left like the other windows' Earth,
// on a transparent square of `side` pixels: the globe's radius is kLaunchEarthShare of half the
// side, the atmosphere's halo round it.
constexpr double kLaunchEarthShare = 0.8;
QImage launchEarth(int side);
// The launch window's sky, `side` pixels square, behind the orbits.
QImage launchSky(int side);

// The program icon: a shaded Moon, `side` pixels square, on `background` (transparent for
// the desktop's icon theme; black for the 24-bit window icon).
QImage moonIcon(int side, const QColor &background);

// Where and how the icon's Moon lies and is lit, for the drawing and the scalable icon.
SphereLook moonIconLook(int side);

} // namespace pictures
