// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceSources.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

// The reference documents, as their generator fills in their shared sections and drawn
// figures, typeset for a pupil: a number never parts from its unit and a dash never starts a
// line at a line break; formulas and variables in running text are marked up as such; only
// variables are italic. The drawn figures have checks of their own (ReferenceFiguresTest.cpp).

namespace {

using curves::test::documentSource;
using curves::test::expandedDocument;

QString removed(QString text, const char *pattern)
{
    return text.remove(QRegularExpression(QString::fromUtf8(pattern),
                                          QRegularExpression::DotMatchesEverythingOption));
}

QString around(const QString &text, qsizetype at)
{
    return text.mid(std::max<qsizetype>(0, at - 30), 60);
}

class ReferenceSource : public ::testing::TestWithParam<const char *> {};

TEST_P(ReferenceSource, KeepsUnitsWithTheirNumbersAndMarksUpItsFormulas)
{
    const QString body = removed(expandedDocument(GetParam()), "^.*<body>|<svg.*?</svg>");
    const QRegularExpression brokenUnit(QStringLiteral("\\d[ \\n]+(км|клетк|раз|см|мин)"));
    EXPECT_FALSE(brokenUnit.match(body).hasMatch())
        << brokenUnit.match(body).captured().toStdString();

    QString running =
        removed(body, "<span class=\"m\">.*?</span>|<p class=\"formula\">.*?</p>|<i>.*?</i>");
    running = removed(running, "<[^>]*>|<!--.*?-->");
    const QRegularExpression formula(
        QStringLiteral("[=<>≤≥±√]|&lt;|&gt;|(?<![0-9A-Za-z])[A-Za-z]{1,2}(?![0-9A-Za-z])"));
    const QRegularExpressionMatch bare = formula.match(running);
    EXPECT_FALSE(bare.hasMatch()) << "outside formula markup: \""
                                  << around(running, bare.capturedStart()).toStdString() << "\"";
}

// A dash never starts a line: the space before it does not break.
TEST_P(ReferenceSource, KeepsEveryDashOnTheLineOfTheWordBeforeIt)
{
    const QString document = expandedDocument(GetParam());
    const QRegularExpression breakable(QStringLiteral("\\s—"));
    for (auto match = breakable.globalMatch(document); match.hasNext();) {
        const auto found = match.next();
        ADD_FAILURE() << "breakable space before a dash: \""
                      << around(document, found.capturedStart()).toStdString() << "\"";
    }
    EXPECT_GT(document.count(QStringLiteral("&nbsp;—")), 3);
}

// Italic is for Latin variables: no digit, Greek letter, function name, constant, unit or
// word is set italic, in the text or in a figure, and nothing but <i> and a figure's italic
// names is italic.
TEST_P(ReferenceSource, SetsOnlyVariablesItalic)
{
    const QString document = expandedDocument(GetParam());
    EXPECT_FALSE(documentSource("style.css")
                     .contains(QRegularExpression(QStringLiteral("font-style: *italic"))));
    EXPECT_FALSE(document.contains(QRegularExpression(QStringLiteral("<(em|text[^>]*italic)"))));
    const QRegularExpression italic(
        QStringLiteral("<i>(.*?)</i>|<tspan font-style=\"italic\">(.*?)</tspan>"));
    const QRegularExpression upright(
        QStringLiteral("[0-9ℯА-Яа-яЁёΑ-Ωα-ω]|(?<![A-Za-z])(cos|sin|ch|sh|tg|ln)(?![A-Za-z])|[<&]"));
    int variables = 0;
    for (auto match = italic.globalMatch(document); match.hasNext(); ++variables) {
        const auto found = match.next();
        const QString text = found.captured(1) + found.captured(2);
        EXPECT_FALSE(upright.match(text).hasMatch())
            << "italic \"" << text.toStdString() << "\" in \""
            << around(document, found.capturedStart()).toStdString() << "\"";
    }
    EXPECT_GT(variables, 50);
    // The hyperbola's e^t: Euler's number upright, never the script letter.
    EXPECT_FALSE(document.contains(QStringLiteral("ℯ")));
}

// The text writes its formulas one way: indices and powers as <sub> and <sup>, never as
// Unicode's small digits, and a fraction's slash spaced as in the displayed formulas.
TEST_P(ReferenceSource, WritesIndicesAndFractionsAsItsFormulasDo)
{
    const QString body = removed(expandedDocument(GetParam()), "^.*<body>|<svg.*?</svg>");
    const QRegularExpression small(QStringLiteral("[⁰¹²³⁴-⁹₀-₉]"));
    for (auto match = small.globalMatch(body); match.hasNext();)
        ADD_FAILURE() << "small digit in \""
                      << around(body, match.next().capturedStart()).toStdString() << "\"";
    const QRegularExpression formula(
        QStringLiteral("<span class=\"m\">(.*?)</span>|<p class=\"formula\">(.*?)</p>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression tight(QStringLiteral("[^ ]/|/[^ ]"));
    for (auto match = formula.globalMatch(body); match.hasNext();) {
        const auto found = match.next();
        // A unit's slash (км/с) is the unit's own.
        const QString text = removed(found.captured(1) + found.captured(2), "<[^>]*>|км/с");
        EXPECT_FALSE(tight.match(text).hasMatch())
            << "unspaced slash in \"" << text.toStdString() << "\"";
    }
}

// Where a text could be misread, it is not: a quantity is named one way in all documents
// (c is half the distance between the foci, the general equation's linear terms are 2Dx and
// 2Ey), decimals with commas are listed with semicolons, no paragraph opens with a bracket
// that belongs to the formula before it, a curve with two foci has the body in one of them,
// and every character entity is whole.
TEST_P(ReferenceSource, ReadsOneWayOnly)
{
    const QString document = expandedDocument(GetParam());
    const char *misreadings[] = {
        "фокусное расстояние",
        "(?<!2)<i>(Dx|Ey)</i>",
        "\\d,\\d+, \\d",
        "<p>\\(",
        "(эллипс|гипербол)[^.]{0,30}, в фокусе котор",
        "&(?![a-z]+;)", // an entity broken by markup shows as its letters
    };
    for (const char *pattern : misreadings) {
        const QRegularExpression misreading(QString::fromUtf8(pattern));
        const auto found = misreading.match(document);
        EXPECT_FALSE(found.hasMatch())
            << pattern << ": \"" << around(document, found.capturedStart()).toStdString() << "\"";
    }
}

// e = v²/v₁² − 1 holds only for a launch at the first cosmic speed or faster: each paragraph
// that gives it, or leads to the displayed formula that does, says so.
TEST_P(ReferenceSource, GivesTheLaunchEccentricityWithItsRange)
{
    const QString document = expandedDocument(GetParam());
    const QString law =
        QStringLiteral("<i>e</i> = <i>v</i><sup>2</sup> / <i>v</i><sub>1</sub><sup>2</sup> − 1");
    const QRegularExpression paragraph(QStringLiteral("<p[ >].*?</p>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression range(QStringLiteral(
        "<i>v</i> ≥ <i>v</i><sub>1</sub>|больше первой космической|больше <b>второй космической"));
    int stated = 0;
    QString before;
    for (auto match = paragraph.globalMatch(document); match.hasNext();) {
        QString text = match.next().captured();
        // A displayed formula belongs to the sentence that leads to it.
        if (text.startsWith(QStringLiteral("<p class=\"formula\">")))
            text.prepend(before);
        before = text;
        if (!text.contains(law))
            continue;
        ++stated;
        EXPECT_TRUE(range.match(text).hasMatch()) << text.toStdString();
    }
    EXPECT_GE(stated, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReferenceSource,
    ::testing::Values("circle.html", "ellipse.html", "parabola.html", "hyperbola.html"),
    [](const auto &info) {
        return QString::fromLatin1(info.param).section('.', 0, 0).toStdString();
    });

} // namespace
