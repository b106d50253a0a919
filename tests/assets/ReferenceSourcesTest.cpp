// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

// The reference documents' sources, as typeset for a pupil: a number never parts from its
// unit at a line break, and formulas and variables in running text are marked up as such
// (italic, never broken, see style.css).

namespace {

QString source(const char *name)
{
    QFile file(QStringLiteral(CURVES_DOCUMENT_SOURCES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << name;
    return QString::fromUtf8(file.readAll());
}

QString removed(QString text, const char *pattern)
{
    return text.remove(
        QRegularExpression(QLatin1String(pattern), QRegularExpression::DotMatchesEverythingOption));
}

class ReferenceSource : public ::testing::TestWithParam<const char *> {};

TEST_P(ReferenceSource, KeepsUnitsWithTheirNumbersAndMarksUpItsFormulas)
{
    const QString body = removed(source(GetParam()), "^.*<body>|<svg.*?</svg>");
    const QRegularExpression brokenUnit(QStringLiteral("\\d[ \\n]+(км|клетк)"));
    EXPECT_FALSE(brokenUnit.match(body).hasMatch())
        << brokenUnit.match(body).captured().toStdString();

    QString running =
        removed(body, "<span class=\"m\">.*?</span>|<p class=\"formula\">.*?</p>|<i>.*?</i>");
    running = removed(running, "<[^>]*>");
    const QRegularExpression formula(
        QStringLiteral("[=<>≤≥±√]|&lt;|&gt;|(?<![0-9A-Za-z])[A-Za-z]{1,2}(?![0-9A-Za-z])"));
    const QRegularExpressionMatch bare = formula.match(running);
    EXPECT_FALSE(bare.hasMatch())
        << "outside formula markup: \""
        << running.mid(std::max(0, int(bare.capturedStart()) - 30), 60).toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReferenceSource,
    ::testing::Values("circle.html", "ellipse.html", "parabola.html", "hyperbola.html"),
    [](const auto &info) {
        return QString::fromLatin1(info.param).section('.', 0, 0).toStdString();
    });

} // namespace
