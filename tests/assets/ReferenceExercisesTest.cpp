// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceSources.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// Each document's exercises and the answers at its end: every answer is computed here from
// the numbers its exercise shows, and found in the answer as the document writes it (decimal
// comma, the minus sign).

namespace {

using curves::test::documentSource;

// The items of the document's list of the given class, as plain text.
QStringList items(const QString &document, const QString &listClass)
{
    const QRegularExpression list(QStringLiteral("<ol class=\"%1\">(.*?)</ol>").arg(listClass),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (auto match = item.globalMatch(list.match(document).captured(1)); match.hasNext();) {
        QString text = match.next().captured(1);
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        text.replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00a0"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace('\n', ' ');
        texts.push_back(text);
    }
    return texts;
}

// The numbers an exercise shows, in order; a minus sign written against a number is its sign.
std::vector<double> numbers(const QString &text)
{
    std::vector<double> found;
    const QRegularExpression number(QStringLiteral("(−?)(\\d+(?:,\\d+)?)"));
    for (auto match = number.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        const double value = m.captured(2).replace(',', '.').toDouble();
        found.push_back(m.captured(1).isEmpty() ? value : -value);
    }
    return found;
}

// A number as the documents write it.
QString ru(double value, int decimals = 0)
{
    QString text = QString::number(std::abs(value), 'f', decimals).replace('.', ',');
    return value < -0.5 * std::pow(10.0, -decimals) ? QStringLiteral("−") + text : text;
}

// A number of five digits or more with its thousands apart, as the documents write it.
QString grouped(double value)
{
    QString text = ru(value);
    if (text.size() > 4)
        text.insert(text.size() - 3, QChar(0x00a0));
    return text;
}

// "+ 3" or "− 3": a term added in an equation.
QString term(double value)
{
    return (value < 0 ? QStringLiteral("− ") : QStringLiteral("+ ")) + ru(std::abs(value));
}

using Numbers = std::vector<std::vector<double>>; // of every exercise of the document
using Answer = std::function<QStringList(const Numbers &)>;

struct Document {
    const char *name;
    std::vector<Answer> answers; // in the exercises' order
};

void PrintTo(const Document &d, std::ostream *out)
{
    *out << d.name;
}

const Document circle{
    "circle.html",
    {[](const Numbers &n) { // (x − a)² + (y + b)² = R²
         const auto &g = n[0];
         return QStringList{QStringLiteral("(%1; %2)").arg(ru(g[0]), ru(-g[2])),
                            "R = " + ru(std::sqrt(g[4]))};
     },
     [](const Numbers &n) { // centre (x0; y0), radius R
         const auto &g = n[1];
         return QStringList{QStringLiteral("(x %1)2 + (y %2)2 = %3")
                                .arg(term(-g[0]), term(-g[1]), ru(g[2] * g[2]))};
     },
     [](const Numbers &n) { // x² + y² − Dx + Ey = 0
         const double d = -n[2][2], e = n[2][3], f = n[2][4];
         return QStringList{QStringLiteral("(%1; %2)").arg(ru(-d / 2), ru(-e / 2)),
                            "R = " + ru(std::sqrt(d * d / 4 + e * e / 4 - f))};
     },
     [](const Numbers &n) { // x² + y² + 2Dx − 2Ey + F = 0
         const double d = n[3][2] / 2, e = -n[3][3] / 2, f = n[3][4];
         return QStringList{"D = " + ru(d), "E = " + ru(e), "F = " + ru(f),
                            "= " + ru(d * d + e * e - f) + " < 0"};
     },
     [](const Numbers &n) { // tangent to x² + y² = R² at (x1; y1)
         const auto &g = n[4];
         return QStringList{QStringLiteral("%1x %2y = %3").arg(ru(g[3]), term(g[4]), ru(g[2]))};
     },
     [](const Numbers &n) { // Ax + By − C = 0 against x² + y² = R²
         const auto &g = n[5];
         const double d = g[2] / std::hypot(g[0], g[1]);
         return QStringList{"= " + ru(d) + " = R", std::abs(d - std::sqrt(g[6])) < 1e-9
                                                       ? QStringLiteral("касается")
                                                       : QStringLiteral("не касается")};
     },
     [](const Numbers &n) { // circular orbit at height h
         const auto &g = n[6];
         const double h = g[0], v1 = g[3], r = g[4];
         const double v = v1 * std::sqrt(r / (r + h));
         return QStringList{"v ≈ " + ru(v, 1), "≈ " + ru(2 * M_PI * (r + h) / v / 60)};
     },
     [](const Numbers &n) { // x² + xy + y² − F = 0, turned through 45°
         const double a = 1, b = 0.5, c = 1, f = -n[7][2];
         const double along = a + b, across = a - b; // the coefficients in the turned axes
         return QStringList{
             "δ = 1 − 0,25 = " + ru(a * c - b * b, 2), "= " + ru(a * c * f - f * b * b, 2),
             QStringLiteral("x′2 / %1 + y′2 / %2 = 1").arg(ru(-f / along), ru(-f / across))};
     }}};

const Document ellipse{
    "ellipse.html",
    {[](const Numbers &n) { // x²/a² + y²/b² = 1
         const double a = std::sqrt(n[0][1]), b = std::sqrt(n[0][3]), c = std::sqrt(a * a - b * b);
         return QStringList{"a = " + ru(a), "b = " + ru(b), "c = " + ru(c),
                            QStringLiteral("(±%1; 0)").arg(ru(c)), "≈ " + ru(c / a, 2)};
     },
     [](const Numbers &n) { // Ax² + By² = C
         const auto &g = n[1];
         const double a2 = g[4] / g[0], b2 = g[4] / g[2], c = std::sqrt(a2 - b2);
         return QStringList{QStringLiteral("x2 / %1 + y2 / %2 = 1").arg(ru(a2), ru(b2)),
                            "a = " + ru(std::sqrt(a2)), "b = " + ru(std::sqrt(b2)), "≈ " + ru(c, 2),
                            "≈ " + ru(c / std::sqrt(a2), 2)};
     },
     [](const Numbers &n) { // foci (±c; 0), half-axis a
         const double c = n[2][0], a = n[2][2], b = std::sqrt(a * a - c * c);
         return QStringList{"= " + ru(b),
                            QStringLiteral("x2 / %1 + y2 / %2 = 1").arg(ru(a * a), ru(b * b))};
     },
     [](const Numbers &n) { // focal radii at abscissa x
         const auto &g = n[3];
         const double a = std::sqrt(g[1]), c = std::sqrt(g[1] - g[3]), e = c / a, x = g[5];
         return QStringList{"= " + ru(a + e * x, 1), "= " + ru(a - e * x, 1), ru(2 * a) + " = 2a"};
     },
     [](const Numbers &n) { // distance to the directrix from that to the focus
         const auto &g = n[4];
         const double a = std::sqrt(g[1]), e = std::sqrt(g[1] - g[3]) / a;
         return QStringList{"e = " + ru(e, 1), "= " + ru(g[5] / e)};
     },
     [](const Numbers &n) { // e = v²/v1² − 1 and the apogee for three launches
         const auto &g = n[5];
         QStringList expected;
         for (int i = 0; i < 3; ++i) {
             const double e = std::pow(g[i] / g[4], 2) - 1, apogee = (1 + e) / (1 - e);
             expected << "e ≈ " + ru(e, 2) << "≈ " + ru(apogee, apogee < 10 ? 2 : 1) + " R";
         }
         return expected;
     },
     [](const Numbers &n) { // the apogee's speed by Kepler's second law
         const double v = n[6][0], e = std::pow(v / n[5][4], 2) - 1;
         return QStringList{"≈ " + ru(v * (1 - e) / (1 + e), 2)};
     },
     [](const Numbers &n) { // the polar equation of a launch at height h, speed v
         const auto &g = n[7];
         const double h = g[0], v = g[1], gm = g[4] * 1000 + g[5], r0 = g[8] + h;
         const double v1 = std::sqrt(gm / r0), q = v * v / (v1 * v1), e = q - 1, p = r0 * q;
         return QStringList{"= " + ru(r0),     "≈ " + ru(v1, 2), "≈ " + ru(q, 3),
                            "e ≈ " + ru(e, 3), "≈ " + ru(p),     "≈ " + grouped(p / (1 - e))};
     }}};

const Document parabola{
    "parabola.html",
    {[](const Numbers &n) { // y² = 2px
         const double p = n[0][1] / 2;
         return QStringList{"p = " + ru(p), QStringLiteral("F(%1; 0)").arg(ru(p / 2)),
                            "x = " + ru(-p / 2)};
     },
     [](const Numbers &n) { // y = x²/k, that is x² = ky
         const double p = n[1][1] / 2;
         return QStringList{"p = " + ru(p), QStringLiteral("(0; %1)").arg(ru(p / 2)),
                            "y = " + ru(-p / 2)};
     },
     [](const Numbers &n) { // focus (f; 0)
         const double p = 2 * n[2][0];
         return QStringList{"p = " + ru(p), QStringLiteral("y2 = %1x").arg(ru(2 * p))};
     },
     [](const Numbers &n) { // y² = 2px at abscissa x
         const double p = n[3][1] / 2, x = n[3][2];
         return QStringList{QStringLiteral("r = %1 + %2 = %3").arg(ru(x), ru(p / 2), ru(x + p / 2)),
                            "±" + ru(std::sqrt(2 * p * x), 2)};
     },
     [](const Numbers &n) { // y = x² − bx + c
         const double b = -n[4][1], c = n[4][2], x0 = -b / 2, y0 = c - b * b / 4;
         return QStringList{QStringLiteral("(%1; %2)").arg(ru(x0), ru(y0)),
                            QStringLiteral("(%1; %2)").arg(ru(x0), ru(y0 + 0.25, 2)),
                            "y = " + ru(y0 - 0.25, 2)};
     },
     [](const Numbers &n) { // a mirror of diameter D and depth h
         const double y = n[5][0] / 2, x = n[5][1], p = y * y / (2 * x);
         return QStringList{QStringLiteral("(%1; %2)").arg(ru(x), ru(y)), "p = " + ru(p),
                            "в " + ru(p / 2) + "\u00a0см от вершины"};
     },
     [](const Numbers &n) { // v2 ∝ 1/√r, at twice the distance
         return QStringList{"≈ " + ru(n[6][1] / std::sqrt(2.0), 1)};
     },
     [](const Numbers &n) { // a cone of half-angle α cut at angles β to its axis
         const auto &g = n[7];
         const double alpha = g[0] * M_PI / 180;
         QStringList expected;
         for (int i = 1; i <= 3; ++i) {
             const double e = std::cos(g[size_t(i)] * M_PI / 180) / std::cos(alpha);
             if (std::abs(e - 1) < 1e-9)
                 expected << "e = 1"
                          << "— парабола";
             else
                 expected << "≈ " + ru(e, 2) + (e < 1 ? " < 1" : " > 1")
                          << (e < 1 ? "— эллипс" : "— гипербола");
         }
         return expected;
     }}};

const Document hyperbola{
    "hyperbola.html",
    {[](const Numbers &n) { // x²/a² − y²/b² = 1
         const double a = std::sqrt(n[0][1]), b = std::sqrt(n[0][3]), c = std::hypot(a, b);
         return QStringList{
             "a = " + ru(a),        "b = " + ru(b),
             "c = " + ru(c),        QStringLiteral("(±%1; 0)").arg(ru(c)),
             "e = " + ru(c / a, 2), QStringLiteral("y = ±%1x / %2").arg(ru(b), ru(a))};
     },
     [](const Numbers &n) { // foci (±c; 0), e = p / q
         const double c = n[1][0], a = c / (n[1][2] / n[1][3]), b = std::sqrt(c * c - a * a);
         return QStringList{"= " + ru(a), "= " + ru(b),
                            QStringLiteral("x2 / %1 − y2 / %2 = 1").arg(ru(a * a), ru(b * b))};
     },
     [](const Numbers &n) { // x² − y² = a²
         const double a = std::sqrt(n[2][2]);
         return QStringList{"a = b = " + ru(a), "≈ " + ru(a * std::sqrt(2.0), 2),
                            "≈ " + ru(std::sqrt(2.0), 2)};
     },
     [](const Numbers &n) { // focal radii at abscissa x of the right branch
         const auto &g = n[3];
         const double a = std::sqrt(g[1]), e = std::sqrt(g[1] + g[3]) / a, x = g[5];
         return QStringList{"= " + ru(e * x + a), "= " + ru(e * x - a), ru(2 * a) + " = 2a"};
     },
     [](const Numbers &n) { // distance to the focus from that to the directrix
         const auto &g = n[4];
         const double e = std::sqrt(g[1] + g[3]) / std::sqrt(g[1]);
         return QStringList{ru(e, 2) + "·" + ru(g[5]) + " = " + ru(e * g[5])};
     },
     [](const Numbers &n) { // Ax² − By² + C = 0
         const auto &g = n[5];
         const double b2 = g[4] / g[2], a2 = g[4] / g[0], c = std::sqrt(a2 + b2);
         return QStringList{QStringLiteral("y2 / %1 − x2 / %2 = 1").arg(ru(b2), ru(a2)),
                            "≈ " + ru(c, 2), "≈ " + ru(c / std::sqrt(b2), 2)};
     },
     [](const Numbers &n) { // a launch faster than the second cosmic speed
         const auto &g = n[6];
         const double v = g[0], v1 = g[2], v2 = g[4];
         return QStringList{"≈ " + ru(std::pow(v / v1, 2) - 1, 2), ru(v2 * v2, 2),
                            "≈ " + ru(std::sqrt(v * v - v2 * v2), 2)};
     },
     [](const Numbers &n) { // x² − y² − 2Dx + 2Ey − F = 0
         const auto &g = n[7];
         const double a = 1, c = -1, d = -g[2] / 2, e = g[3] / 2, f = -g[4];
         const double det = a * c * f - a * e * e - c * d * d;
         // (x + D)² − (y − E)² = 0 when the determinant vanishes: two lines through (−D; E).
         return QStringList{"δ = " + ru(a * c), "= " + ru(det), "пара пересекающихся прямых",
                            QStringLiteral("y = x %1").arg(term(e + d)),
                            QStringLiteral("y = −x %1").arg(term(e - d))};
     }}};

class ReferenceExercises : public ::testing::TestWithParam<Document> {};

TEST_P(ReferenceExercises, AreAnsweredAtTheEndWithWhatTheirNumbersGive)
{
    const QString document = documentSource(QString::fromLatin1(GetParam().name));
    const QStringList exercises = items(document, QStringLiteral("exercises")),
                      answers = items(document, QStringLiteral("answers"));
    ASSERT_GE(exercises.size(), 6);
    ASSERT_LE(exercises.size(), 8);
    ASSERT_EQ(answers.size(), exercises.size());
    ASSERT_EQ(qsizetype(GetParam().answers.size()), exercises.size());
    // Closed under their heading, after the exercises, until the teacher opens them.
    EXPECT_GT(document.indexOf(QStringLiteral(
                  "<details>\n<summary><h2>Ответы</h2></summary>\n<ol class=\"answers\">")),
              document.indexOf(QStringLiteral("<ol class=\"exercises\">")));
    EXPECT_LT(document.indexOf(QStringLiteral("<ol class=\"answers\">")),
              document.indexOf(QStringLiteral("</body>")));

    Numbers given;
    for (const QString &exercise : exercises)
        given.push_back(numbers(exercise));
    for (size_t i = 0; i < GetParam().answers.size(); ++i)
        for (const QString &expected : GetParam().answers[i](given))
            EXPECT_TRUE(answers[qsizetype(i)].contains(expected))
                << "exercise " << i + 1 << ": \"" << expected.toStdString() << "\" not in \""
                << answers[qsizetype(i)].toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReferenceExercises, ::testing::Values(circle, ellipse, parabola, hyperbola),
    [](const auto &info) {
        return QString::fromLatin1(info.param.name).section('.', 0, 0).toStdString();
    });

} // namespace
