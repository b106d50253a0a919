// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightTexts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace curves {

// Puts the figures of a computed path into Russian text: lengths come in kilometres, speeds in
// km/s and times in seconds, and finished strings go out. The functions keep no state, so they can
// be called in any order. Fractional numbers pass through russianNumber, which decides how they
// are rounded and written. The wording follows the orbit's kind, and the switches have no default:
// a kind added to the enum would fall through to the text after the switch.
QString russianNumber(double value, int decimals)
{
    // No "-0,0" for a value that rounds to zero.
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // With one decimal the limit above is 0.05: -0.04 gives "0,0", while -0.06 is kept and gives
    // "-0,1".
    return QLocale(QLocale::Russian).toString(shown, 'f', decimals);
}

QString heightText(double radiusKm)
{
    // The sign is looked for in the finished text, not in the difference, so the remark agrees
    // with the number shown: 0.04 km below the surface reads "0,0 км" without it.
    const QString number = russianNumber(radiusKm - curves::kEarthRadiusKm, 1);
    QString text = number + QStringLiteral(" км");
    if (number.startsWith(QLatin1Char('-')))
        text += QStringLiteral(" (под поверхностью Земли)");
    return text;
}

QString eccentricityText(const curves::Orbit &orbit)
{
    constexpr int kFewest = 4;
    // Ends the search for a value too close to 0 to show a digit, such as 1e-20, which is then
    // written as zeros.
    constexpr int kMost = 17;
    const double e = orbit.eccentricity();
    const curves::OrbitKind kind = orbit.kind();
    // Kinds other than ellipse and hyperbola keep these four decimals, since a shown 0 or 1 does
    // not contradict them.
    int decimals = kFewest;
    if (kind == curves::OrbitKind::Ellipse || kind == curves::OrbitKind::Hyperbola) {
        // The decimals at which the rounded value first leaves 0 and 1.
        const auto disagrees = [&](int d) {
            // For e = 0.99996 four decimals give 9999.6, which rounds to the scale itself and
            // would read as 1; five give 99996, so the text is "0,99996".
            const double scale = std::pow(10.0, d);
            const double shown = std::round(e * scale);
            return shown == 0.0 || shown == scale;
        };
        while (decimals < kMost && disagrees(decimals))
            ++decimals;
    }
    return russianNumber(e, decimals);
}

QString beyondTheMoonRemark(const curves::Orbit &orbit)
{
    constexpr double kMoonDistanceKm = 384400.0;
    // Both distances are measured from Earth's centre. The test below checks that there is an
    // apogee before reading it, and leaves out a fall however high it rises.
    const auto apogee = orbit.apogeeRadius();
    if (orbit.kind() == curves::OrbitKind::Fall || !apogee || *apogee <= kMoonDistanceKm)
        return {};
    return QStringLiteral("Апогей дальше Луны (384 400 км): так далеко путь тела решает уже не "
                          "одно притяжение Земли, его меняют Луна и Солнце");
}

QString canonicalEquation(const curves::ConicGeometry &conic)
{
    // Concatenated, not arg(): Qt would read the "²" after a place marker as a digit of it.
    const auto squared = [](double km) {
        return russianNumber(km / 1000.0, 2) + QStringLiteral("²");
    };
    switch (conic.kind) {
    case curves::OrbitKind::Circle:
        return QStringLiteral("x² + y² = ") + squared(conic.a);
    case curves::OrbitKind::Parabola:
        return QStringLiteral("y² = 2·") + russianNumber(conic.p / 1000.0, 2) +
               QStringLiteral("·x");
    case curves::OrbitKind::Hyperbola:
        return QStringLiteral("x²/") + squared(conic.a) + QStringLiteral(" − y²/") +
               squared(conic.b) + QStringLiteral(" = 1");
    case curves::OrbitKind::Ellipse:
    case curves::OrbitKind::Fall:
        break;
    }
    // A fall has no form of its own here and shares the ellipse's, with the a and b its geometry
    // holds.
    return QStringLiteral("x²/") + squared(conic.a) + QStringLiteral(" + y²/") + squared(conic.b) +
           QStringLiteral(" = 1");
}

QString energyWords(const curves::Orbit &orbit)
{
    // The zero case has to be taken out first, as the tests below tell only a negative energy from
    // a positive one.
    if (orbit.kind() == curves::OrbitKind::Parabola)
        return QStringLiteral("E = 0 — парабола");
    if (orbit.closed())
        return orbit.kind() == curves::OrbitKind::Fall
                   ? QStringLiteral("E < 0 — тело вернётся к Земле")
                   : QStringLiteral("E < 0 — эллипс или окружность");
    return QStringLiteral("E > 0 — гипербола");
}

QString flightDuration(double seconds)
{
    // Days are counted in a double: a path within rounding of the escape speed has a period
    // beyond any integer.
    const double whole = std::round(seconds);
    // The seconds were rounded before the split, so a carry reaches the larger units: 3599.6 s
    // becomes "1 ч 00 мин 00 с", not sixty seconds.
    const double days = std::floor(whole / 86400.0);
    // For huge times the product may be off by more than a day's seconds; the clamp keeps the rest
    // within one day and the cast in range. For 273900 s there are 3 days and 14700 s left, hence
    // 4 h 05 min.
    const auto rest = static_cast<int>(std::clamp(whole - days * 86400.0, 0.0, 86399.0));
    const int hours = rest / 3600;
    const int minutes = rest / 60 % 60;
    const int secondsLeft = rest % 60;
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); };
    if (days > 0)
        return QStringLiteral("%1 сут %2 ч %3 мин")
            .arg(russianNumber(days, 0))
            .arg(hours)
            .arg(twoDigits(minutes));
    if (hours > 0)
        return QStringLiteral("%1 ч %2 мин %3 с")
            .arg(hours)
            .arg(twoDigits(minutes))
            .arg(twoDigits(secondsLeft));
    if (minutes > 0)
        return QStringLiteral("%1 мин %2 с").arg(minutes).arg(twoDigits(secondsLeft));
    return QStringLiteral("%1 с").arg(secondsLeft);
}

QString kindWords(const curves::Orbit &orbit)
{
    switch (orbit.kind()) {
    case curves::OrbitKind::Circle:
        return QStringLiteral("окружность (e = 0, v = v₁)");
    case curves::OrbitKind::Ellipse:
        // Only a level launch starts at perigee or apogee, which sets its speed above or below v₁.
        // From a slanted one, v < v₂ is all that can be said.
        if (orbit.launchAngle() != 0.0)
            return QStringLiteral("эллипс (0 < e < 1, v < v₂)");
        return orbit.launchedAtPerigee() ? QStringLiteral("эллипс (0 < e < 1, v₁ < v < v₂)")
                                         : QStringLiteral("эллипс (0 < e < 1, v < v₁)");
    case curves::OrbitKind::Parabola:
        return QStringLiteral("парабола (e = 1, v = v₂)");
    case curves::OrbitKind::Hyperbola:
        return QStringLiteral("гипербола (e > 1, v > v₂)");
    case curves::OrbitKind::Fall:
        break;
    }
    // Tested before the angle, because a body let go at rest falls whatever its launch angle.
    if (orbit.launchSpeed() == 0.0)
        return QStringLiteral("отрезок прямой (отвесное падение, v = 0)");
    if (orbit.launchAngle() < 0.0)
        return QStringLiteral("отрезок прямой (полёт отвесно вниз)");
    return orbit.closed() ? QStringLiteral("отрезок прямой (отвесно вверх и обратно, v < v₂)")
                          : QStringLiteral("луч (отвесно вверх без возврата, v ≥ v₂)");
}

QString keptPathLabel(const curves::Orbit &orbit)
{
    // Tenths as they were chosen, hundredths where a mark set them.
    const double speed = orbit.launchSpeed();
    // 9.0 gives 90, a whole number, so one decimal; 7.73 gives 77.3, so two. The tolerance absorbs
    // the binary error of tenths.
    const int decimals = std::abs(speed * 10.0 - std::round(speed * 10.0)) < 1e-9 ? 1 : 2;
    // The no-break space keeps the dash on the number's line. The kind is cut at its first " (",
    // so the texts of kindWords must keep their details behind that bracket.
    return russianNumber(speed, decimals) + QStringLiteral(" км/с\u00a0— ") +
           kindWords(orbit).section(QStringLiteral(" ("), 0, 0);
}

int referenceCurveOf(curves::OrbitKind kind)
{
    switch (kind) {
    case curves::OrbitKind::Circle:
        return 1;
    case curves::OrbitKind::Parabola:
        return 3;
    case curves::OrbitKind::Hyperbola:
        return 4;
    case curves::OrbitKind::Ellipse:
    case curves::OrbitKind::Fall:
        break;
    }
    return 2;
}

} // namespace curves
