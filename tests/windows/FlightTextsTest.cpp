// SPDX-License-Identifier: GPL-3.0-or-later
// The launch window's words and numbers, their expected texts written out by hand.
#include "launch/FlightTexts.h"
#include "ConicGeometry.h"

#include <gtest/gtest.h>

using namespace curves;

namespace {

TEST(FlightTexts, SayTimesAndNumbersInRussian)
{
    // Seconds are rounded before they are split, so 59.6 becomes 60 and carries into "1 мин 00 с".
    // From one day up the seconds are dropped: 90061 s is 1 day, 1 h, 1 min and 1 s, and the last
    // second isn't shown. Units after the leading one are padded to two digits, except hours after
    // days.
    const std::vector<std::pair<double, const char *>> durations{
        {0.0, "0 с"},
        {45.4, "45 с"},
        {59.6, "1 мин 00 с"},
        {3600.0, "1 ч 00 мин 00 с"},
        {5422.48, "1 ч 30 мин 22 с"},
        {90061.0, "1 сут 1 ч 01 мин"},
        {1.2e8, "1\u00a0388 сут 21 ч 20 мин"},
        {86400.0 * 123456789012.0, "123\u00a0456\u00a0789\u00a0012 сут 0 ч 00 мин"},
    };
    for (const auto &[seconds, text] : durations)
        EXPECT_EQ(flightDuration(seconds), QString::fromUtf8(text)) << seconds;
    // A period within rounding of the escape speed's: more seconds than any integer holds.
    EXPECT_TRUE(flightDuration(3.2e24).endsWith(QStringLiteral(" мин")));
    // Thousands are parted by a no-break space, so that a number can't be split over two lines.
    EXPECT_EQ(russianNumber(6671.0, 1), QStringLiteral("6\u00a0671,0"));
    // A negative value that rounds to zero must lose its minus sign.
    EXPECT_EQ(russianNumber(-0.04, 1), QStringLiteral("0,0"));
    EXPECT_EQ(russianNumber(-2406.57, 1), QStringLiteral("-2\u00a0406,6"));
}

TEST(FlightTexts, SayHeightsBelowTheSurfaceOnlyWhenTheNumberIs)
{
    // The height is the radius less 6371 km, and the remark goes by the rounded figure: 0.04 km
    // below rounds to "0,0" and gets none, 0.06 km below shows as "-0,1" and gets it.
    const struct {
        double radius;
        const char *text;
    } cases[] = {
        {6371.0, "0,0 км"},
        {6371.0 - 0.04, "0,0 км"},
        {6371.0 - 0.06, "-0,1 км (под поверхностью Земли)"},
        {6371.0 + 300.04, "300,0 км"},
        {1764.83, "-4\u00a0606,2 км (под поверхностью Земли)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(heightText(c.radius), QString::fromUtf8(c.text)) << c.radius;
}

TEST(FlightTexts, ShowTheEccentricityWithTheDigitsOfItsKind)
{
    // Four decimals are the rule. Where they would read 0,0000 or 1,0000 for an orbit that is
    // neither circle nor parabola, digits are added until the difference shows: 0,99999979 is
    // still 1,000000 at six, so it takes seven.
    const struct {
        double speed;
        double height;
        const char *text;
    } cases[] = {
        {7.73, 300.0, "0,00003"},                       // e = 2,909e-5
        {9.0, 300.0, "0,3556"},                         // written to four
        {11.12, 76.0, "0,9999998"},                     // e = 0,99999979
        {10.9317118, 300.0, "0,99999999"},              // e = 0,999999990
        {10.93171183, 300.0, "1,000000001"},            // e = 1,0000000007
        {Orbit::circularSpeed(300.0), 300.0, "0,0000"}, // the circle
        {Orbit::escapeSpeed(300.0), 300.0, "1,0000"},   // the parabola
        {10.9318, 300.0, "1,00003"},                    // e = 1,0000323
    };
    for (const auto &c : cases)
        EXPECT_EQ(eccentricityText(Orbit(c.speed, c.height)), QString::fromUtf8(c.text)) << c.speed;
}

TEST(FlightTexts, WriteTheCanonicalEquationInThousandsOfKm)
{
    // At 9 km/s from 300 km: a = 10 352,6 km, b = √(ap) = 9 675,9 km (p = 6 671·1,35562).
    EXPECT_EQ(canonicalEquation(*curves::conicGeometry(Orbit(9.0, 300.0))),
              QStringLiteral("x²/10,35² + y²/9,68² = 1"));
    // At escape speed a level launch has p = 2r = 2·6 671 = 13 342 km, hence 13,34.
    EXPECT_EQ(canonicalEquation(*curves::conicGeometry(Orbit(Orbit::escapeSpeed(300.0), 300.0))),
              QStringLiteral("y² = 2·13,34·x"));
    EXPECT_EQ(canonicalEquation(*curves::conicGeometry(Orbit(Orbit::circularSpeed(300.0), 300.0))),
              QStringLiteral("x² + y² = 6,67²"));
    // At 13 km/s: a = 1/(v²/GM − 2/r) = 8 052,9 km, e = 1,8284, b = a√(e² − 1) = 12 326,6 km.
    EXPECT_EQ(canonicalEquation(*curves::conicGeometry(Orbit(13.0, 300.0))),
              QStringLiteral("x²/8,05² − y²/12,33² = 1"));
}

TEST(FlightTexts, SayTheSignOfTheEnergyWithTheKind)
{
    EXPECT_EQ(energyWords(Orbit(9.0, 300.0)), QStringLiteral("E < 0 — эллипс или окружность"));
    // The launch angle of 30° must not matter: the energy depends on speed and distance alone.
    EXPECT_EQ(energyWords(Orbit(Orbit::escapeSpeed(300.0), 300.0, 30.0)),
              QStringLiteral("E = 0 — парабола"));
    EXPECT_EQ(energyWords(Orbit(12.0, 300.0, -10.0)), QStringLiteral("E > 0 — гипербола"));
    // Only a closed path with a far apogee earns the remark. With GM = 398 600, 10 km/s reaches
    // about 34 000 km from the centre and 10,9 km/s over 1,1 million; 13 km/s is a hyperbola,
    // which has no apogee.
    EXPECT_TRUE(beyondTheMoonRemark(Orbit(10.0, 300.0)).isEmpty());
    EXPECT_FALSE(beyondTheMoonRemark(Orbit(10.9, 300.0)).isEmpty());
    EXPECT_TRUE(beyondTheMoonRemark(Orbit(13.0, 300.0)).isEmpty());
}

TEST(FlightTexts, NameStraightFlightsAndAngledEllipses)
{
    // Zero speed makes a straight fall even at angle 0, as nothing carries the body sideways.
    EXPECT_EQ(kindWords(Orbit(0.0, 300.0)),
              QStringLiteral("отрезок прямой (отвесное падение, v = 0)"));
    EXPECT_EQ(kindWords(Orbit(5.0, 300.0, 90.0)),
              QStringLiteral("отрезок прямой (отвесно вверх и обратно, v < v₂)"));
    // The same angle as the case above, but 12 km/s exceeds the escape speed of about 10,93, so
    // the segment becomes a ray.
    EXPECT_EQ(kindWords(Orbit(12.0, 300.0, 90.0)),
              QStringLiteral("луч (отвесно вверх без возврата, v ≥ v₂)"));
    EXPECT_EQ(kindWords(Orbit(5.0, 300.0, -90.0)),
              QStringLiteral("отрезок прямой (полёт отвесно вниз)"));
    // An angled ellipse is compared with v₂ only, since off the level even v₁ gives an ellipse,
    // not a circle.
    EXPECT_EQ(kindWords(Orbit(9.0, 300.0, 20.0)), QStringLiteral("эллипс (0 < e < 1, v < v₂)"));
}

} // namespace
