// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightTexts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// Puts a flight's numbers, duration and kind of path into Russian words and picks the reference
// document that goes with the path. Durations print their days through russianNumber, so a long
// count gets the locale's digit grouping.
QString russianNumber(double value, int decimals)
{
    // No "-0,0" for a value that rounds to zero.
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // With one decimal the limit is 0.05: -0.04 is printed as "0,0", while -0.06 still becomes
    // "-0,1".
    return QLocale(QLocale::Russian).toString(shown, 'f', decimals);
}

QString flightDuration(double seconds)
{
    // Days are counted in a double: a path within rounding of the escape speed has a period
    // beyond any integer.
    const double whole = std::round(seconds);
    const double days = std::floor(whole / 86400.0);
    // The clamp keeps the remainder inside one day, so rounding in a huge count cannot push the
    // int out of range. For 273900 s, days is 3 and rest is 14700, which gives "3 сут 4 ч 05 мин".
    const auto rest = static_cast<int>(std::clamp(whole - days * 86400.0, 0.0, 86399.0));
    const int hours = rest / 3600;
    const int minutes = rest / 60 % 60;
    const int secondsLeft = rest % 60;
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); };
    // The largest unit that is not zero picks the form. With days the seconds are dropped, and
    // minutes and seconds are padded to two digits only when they follow a larger unit.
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
        // An ellipse begun at its perigee starts faster than the circular speed of that height;
        // one begun at its farthest point starts slower.
        return orbit.launchedAtPerigee() ? QStringLiteral("эллипс (0 < e < 1, v₁ < v < v₂)")
                                         : QStringLiteral("эллипс (0 < e < 1, v < v₁)");
    case curves::OrbitKind::Parabola:
        return QStringLiteral("парабола (e = 1, v = v₂)");
    case curves::OrbitKind::Hyperbola:
        return QStringLiteral("гипербола (e > 1, v > v₂)");
    case curves::OrbitKind::Fall:
        break;
    }
    return QStringLiteral("отрезок прямой (отвесное падение, v = 0)");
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
