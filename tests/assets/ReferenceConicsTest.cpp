// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceSources.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

// The shared section's table of examples of the general equation of the second degree: for
// each equation, δ, Δ and what it gives are worked out here from its coefficients, by the
// classification of second-degree curves, and found in the table as the document writes them.

namespace {

using curves::test::documentSource;

// A, B, C, D, E, F of Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0, read from its text ("5x2 + 4xy −
// 1 = 0" once the markup is gone).
std::array<double, 6> coefficients(QString equation)
{
    std::array<double, 6> k{};
    equation = equation.section(QStringLiteral(" = "), 0, 0);
    equation.replace(QStringLiteral("− "), QStringLiteral("−"))
        .replace(QStringLiteral("+ "), QString());
    const QRegularExpression term(QStringLiteral("^(−?)(\\d*)(x2|y2|xy|x|y|)$"));
    for (const QString &part : equation.split(' ', Qt::SkipEmptyParts)) {
        const auto match = term.match(part);
        EXPECT_TRUE(match.hasMatch()) << part.toStdString();
        const double value = (match.captured(1).isEmpty() ? 1 : -1) *
                             (match.captured(2).isEmpty() ? 1 : match.captured(2).toDouble());
        const QString monomial = match.captured(3);
        const int index = QStringList{"x2", "xy", "y2", "x", "y", ""}.indexOf(monomial);
        // The equation writes 2B, 2D and 2E.
        k[size_t(index)] +=
            (monomial == "xy" || monomial == "x" || monomial == "y") ? value / 2 : value;
    }
    return k;
}

// What the equation gives, by the signs of δ, Δ and, where both vanish, of the invariant
// K = AF − D² + CF − E² (the two parallel lines' discriminant).
QString kind(const std::array<double, 6> &k, double delta, double det)
{
    const auto [a, b, c, d, e, f] = k;
    const double eps = 1e-9;
    if (delta > eps) {
        if (std::abs(det) < eps)
            return QStringLiteral("точка");
        if (a * det > 0)
            return QStringLiteral("пустое множество");
        return a == c && b == 0 ? QStringLiteral("окружность") : QStringLiteral("эллипс");
    }
    if (delta < -eps)
        return std::abs(det) < eps ? QStringLiteral("пара пересекающихся прямых")
                                   : QStringLiteral("гипербола");
    if (std::abs(det) > eps)
        return QStringLiteral("парабола");
    const double pair = a * f - d * d + c * f - e * e;
    if (pair < -eps)
        return QStringLiteral("пара параллельных прямых");
    return pair > eps ? QStringLiteral("пустое множество")
                      : QStringLiteral("одна (двойная) прямая");
}

// A number as the documents write it: decimal comma, the minus sign, thousands apart from
// five digits on.
QString ru(double value)
{
    QString digits = QString::number(std::abs(value), 'g', 10).replace('.', ',');
    if (std::abs(value) >= 10000)
        digits.insert(digits.size() - 3, QChar(0x00a0));
    return value < 0 ? QStringLiteral("−") + digits : digits;
}

TEST(ReferenceConics, ExamplesOfTheGeneralEquationAreClassifiedAsTheirCoefficientsGive)
{
    const QString common = documentSource(QStringLiteral("common.html"));
    const QRegularExpression table(QStringLiteral("<table class=\"conics\">(.*?)</table>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td><td>(.*?)</"
                                                "td><td>(.*?)</td></tr>"));
    auto plain = [](QString html) {
        return html.remove(QRegularExpression(QStringLiteral("<[^>]*>")))
            .replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00a0"));
    };
    QStringList kinds;
    for (auto match = row.globalMatch(table.match(common).captured(1)); match.hasNext();) {
        const auto found = match.next();
        const QString equation = plain(found.captured(1));
        const auto k = coefficients(equation);
        const auto [a, b, c, d, e, f] = k;
        const double delta = a * c - b * b;
        const double det = a * c * f + 2 * b * d * e - a * e * e - c * d * d - f * b * b;
        EXPECT_EQ(plain(found.captured(2)), ru(delta)) << equation.toStdString();
        EXPECT_EQ(plain(found.captured(3)), ru(det)) << equation.toStdString();
        const QString expected = kind(k, delta, det);
        EXPECT_TRUE(plain(found.captured(4)).startsWith(expected))
            << equation.toStdString() << ": " << expected.toStdString();
        kinds.push_back(expected);
    }
    // An example of every case, a rotated curve among them.
    for (const char *each : {"эллипс", "окружность", "точка", "пустое множество", "парабола",
                             "пара параллельных прямых", "одна (двойная) прямая", "гипербола",
                             "пара пересекающихся прямых"})
        EXPECT_TRUE(kinds.contains(QString::fromUtf8(each))) << each;
    EXPECT_TRUE(common.contains(QStringLiteral("<i>xy</i> − 1 = 0")));
}

} // namespace
