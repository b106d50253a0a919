// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeometryOverlay.h"
#include "KeptPaths.h"
#include "ThirdLawPanel.h"

#include <gtest/gtest.h>

using namespace curves;
using namespace curves::overlays;

// The numbers worked out by hand from the vis-viva law for launches from 300 km:
// v = 8,5 gives a = 8 435,6 km, e = 0,20918; v = 12 gives a = 16 270,9 km, e = 1,40999.
TEST(OverlayTexts, ReadoutsGiveTheCurvesNumbersInThousandsOfKm)
{
    struct Case {
        double speed;
        QStringList lines;
    };
    const Case cases[] = {
        {8.5,
         {"a = 8,44 тыс. км", "b = 8,25 тыс. км", "c = 1,76 тыс. км", "p = 8,07 тыс. км",
          "x²/8,44² + y²/8,25² = 1"}},
        {12.0,
         {"a = 16,27 тыс. км", "b = 16,17 тыс. км", "c = 22,94 тыс. км", "p = 16,08 тыс. км",
          "x²/16,27² − y²/16,17² = 1"}},
    };
    for (const Case &c : cases) {
        const auto conic = conicGeometry(Orbit(c.speed, 300.0));
        ASSERT_TRUE(conic);
        EXPECT_EQ(geometryReadouts(*conic), c.lines);
    }
}

TEST(OverlayTexts, FocalRadiiShowTheDefinitionHoldingAllFlight)
{
    struct Case {
        double speed;
        QString law; // the last line, the same at every moment
    };
    const Case cases[] = {
        {8.5, "r₁ + r₂ = 16,87 = 2a"},
        {12.0, "|r₁ − r₂| = 32,54 = 2a"},
    };
    for (const Case &c : cases) {
        const Orbit orbit(c.speed, 300.0);
        const auto conic = conicGeometry(orbit);
        ASSERT_TRUE(conic);
        for (double t : {0.0, 900.0, 3100.0, 7000.0}) {
            SCOPED_TRACE(t);
            const QStringList lines = focalRadiiTexts(*conic, orbit.at(t).position);
            ASSERT_EQ(lines.size(), 3);
            EXPECT_EQ(lines[2], c.law);
        }
    }
    // On the parabola the distance to the focus and to the directrix read alike.
    const Orbit parabola(Orbit::escapeSpeed(300.0), 300.0);
    const auto conic = conicGeometry(parabola);
    ASSERT_TRUE(conic);
    for (double t : {0.0, 1500.0, 20000.0}) {
        const QStringList lines = focalRadiiTexts(*conic, parabola.at(t).position);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0].mid(4), lines[1].mid(4)) << lines.join(" | ").toStdString();
    }
}

TEST(OverlayTexts, ThirdLawRowsAllShowTheSameConstant)
{
    KeptPaths kept;
    for (double speed : {7.9, 8.5, 9.5, 12.0})
        kept.keep(Orbit(speed, 300.0));
    const QList<QStringList> cells = thirdLawCells(kept.thirdLawTable());
    // A heading and the three closed paths, each with 4π²/GM = 9,90427·10⁻⁵ s²/km³ by hand;
    // the first a = 6 981,7 km.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(keplerConstantText(), "4π²/GM = 0,990427·10⁻⁴");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(cells[i].value(2), "0,990427·10⁻⁴") << i;
    EXPECT_EQ(cells[1].value(0), "6,98");
}
