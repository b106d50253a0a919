// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightTexts.h"

#include <QLocale>

#include <cmath>

QString russianNumber(double value, int decimals)
{
    // No "-0,0" for a value that rounds to zero.
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    return QLocale(QLocale::Russian).toString(shown, 'f', decimals);
}

QString flightDuration(double seconds)
{
    const auto whole = static_cast<long long>(std::llround(seconds));
    const long long days = whole / 86400;
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    const auto twoDigits = [](long long n) {
        return QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
    };
    if (days > 0)
        return QStringLiteral("%1 сут %2 ч %3 мин")
            .arg(QLocale(QLocale::Russian).toString(days))
            .arg(hours)
            .arg(twoDigits(minutes));
    if (hours > 0)
        return QStringLiteral("%1 ч %2 мин %3 с")
            .arg(hours)
            .arg(twoDigits(minutes))
            .arg(twoDigits(rest));
    if (minutes > 0)
        return QStringLiteral("%1 мин %2 с").arg(minutes).arg(twoDigits(rest));
    return QStringLiteral("%1 с").arg(rest);
}

QString kindWords(const curves::Orbit &orbit)
{
    switch (orbit.kind()) {
    case curves::OrbitKind::Circle:
        return QStringLiteral("окружность (e = 0, v = v₁)");
    case curves::OrbitKind::Ellipse:
        return orbit.launchedAtPerigee() ? QStringLiteral("эллипс (0 < e < 1, v₁ < v < v₂)")
                                         : QStringLiteral("эллипс (0 < e < 1, v < v₁)");
    case curves::OrbitKind::Parabola:
        return QStringLiteral("парабола (e = 1, v = v₂)");
    case curves::OrbitKind::Hyperbola:
        return QStringLiteral("гипербола (e > 1, v > v₂)");
    case curves::OrbitKind::Fall:
        break;
    }
    return QStringLiteral("отрезок прямой (падение отвесно, v = 0)");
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
