// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows ask for, resolved on this machine's font set (or the one a test run
// restricts it to): each text must come out in one face that has all its letters.
#include "TestApplication.h"

#include "platform/controls/Look.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

struct Request {
    const char *name;
    const char *family;
    int pixelHeight;
    FontStyle style;
};

void PrintTo(const Request &request, std::ostream *out)
{
    *out << request.name;
}

// The Russian alphabet and the other characters of the windows' texts and rules.
const QString kText =
    QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя "
                   "Значения начальной скорости, Vo (км/с): 7.9, 11.2; V>7,9 и е<1. "
                   "«Полетели!!!» — Назад? 0123456789");

class Look : public ::testing::TestWithParam<Request> {};

TEST_P(Look, ARussianTextComesOutInOneUprightOrAskedForFaceWithAllItsLetters)
{
    const Request &request = GetParam();
    const QFont font =
        pixelFont(QString::fromUtf8(request.family), request.pixelHeight, request.style);
    QTextLayout layout(kText, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString face = raw.familyName() + u' ' + raw.styleName();
        if (!faces.contains(face))
            faces << face;
    }
    ASSERT_EQ(faces.size(), 1) << "faces: " << faces.join(QStringLiteral(", ")).toStdString();

    const QRawFont raw = layout.glyphRuns().constFirst().rawFont();
    EXPECT_TRUE(QFontDatabase::writingSystems(raw.familyName()).contains(QFontDatabase::Cyrillic))
        << faces[0].toStdString();
    for (const QChar letter : kText)
        EXPECT_TRUE(letter == u' ' || raw.supportsCharacter(letter))
            << faces[0].toStdString() << " has no " << QString(letter).toStdString();
    // A calligraphic script face comes only in italics: an upright request must stay upright.
    const bool italic = request.style == FontStyle::BoldItalic;
    if (!italic) {
        EXPECT_FALSE(QFontDatabase::italic(raw.familyName(), raw.styleName()))
            << faces[0].toStdString();
    }
}

// Every family, size and style the windows are designed with.
INSTANTIATE_TEST_SUITE_P(
    Windows, Look,
    testing::Values(Request{"DefaultFont", "MS Sans Serif", 11, FontStyle::Regular},
                    Request{"TransformationLabels", "MS Sans Serif", 13, FontStyle::Regular},
                    Request{"MainAims", "Times New Roman", 19, FontStyle::Regular},
                    Request{"MainTitles", "Times New Roman", 19, FontStyle::BoldItalic},
                    Request{"SpeedGroup", "Comic Sans MS", 13, FontStyle::Regular}),
    [](const testing::TestParamInfo<Request> &info) { return std::string(info.param.name); });

// The family a Russian text in `font` is drawn with.
QString drawnFamily(const QFont &font)
{
    QTextLayout layout(kText, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns().constFirst().rawFont().familyName();
}

// The desktop's font named by an alias is named by the family its Russian texts were drawn
// with; one naming a family is kept as it is.
TEST(ApplicationFont, AnAliasIsNamedByTheFamilyItsRussianTextsComeOutIn)
{
    const QFont previous = QGuiApplication::font();
    for (const char *family : {"Sans Serif", "DejaVu Sans"}) {
        const QFont desktop(QString::fromUtf8(family), 9);
        QGuiApplication::setFont(desktop);
        const QString drawn = drawnFamily(desktop);
        nameApplicationFontFamily();
        const QFont named = QGuiApplication::font();
        if (QFontDatabase::families().contains(drawn, Qt::CaseInsensitive) &&
            drawn.compare(desktop.family(), Qt::CaseInsensitive) != 0)
            EXPECT_EQ(named.family(), drawn) << family;
        else
            EXPECT_EQ(named.family(), desktop.family()) << family;
        EXPECT_EQ(named.pointSizeF(), desktop.pointSizeF()) << family;
        EXPECT_EQ(drawnFamily(named), drawn) << family;
    }
    QGuiApplication::setFont(previous);
}

} // namespace
