// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectorOverlay.h"

#include "OverlayPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves;
using namespace curves::overlays;

TEST(SectorOverlay, EqualTimesShowEqualAreasInAlternatingTints)
{
    // v = 8,5 km/s from 300 km: a = 8 435,56 km, e = 0,209182 by hand, so πab/6 is
    // 36,4 million km² for each sixth of the period.
    const Orbit orbit(8.5, 300.0);
    const std::vector<Sector> sectors = equalTimeSectors(orbit, 6);
    ASSERT_EQ(sectors.size(), 6U);
    for (const Sector &sector : sectors)
        EXPECT_EQ(sectorAreaText(sector.area), "36,4");

    const KmView view{{400.0, 400.0}, 400.0 / 20000.0};
    QImage picture = overlaytest::whitePicture();
    {
        QPainter painter(&picture);
        paintSectors(painter, view, orbit, sectors, {}, OverlayStyle{12.0, true});
    }
    // A point inside each sector, halfway out along its middle radius: neighbours differ,
    // every other one alike, none left white.
    QList<QRgb> tints;
    for (const Sector &sector : sectors) {
        const Vector2 middle = orbit.at((sector.from + sector.to) / 2.0).position;
        tints << picture.pixel(view.toPixels({middle.x * 0.45, middle.y * 0.45}).toPoint());
    }
    for (int i = 0; i < tints.size(); ++i) {
        EXPECT_NE(tints[i], qRgb(255, 255, 255)) << i;
        EXPECT_NE(tints[i], tints[(i + 1) % tints.size()]) << i;
        EXPECT_EQ(tints[i], tints[(i + 2) % tints.size()]) << i;
    }
}
