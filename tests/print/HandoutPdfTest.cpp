// SPDX-License-Identifier: GPL-3.0-or-later
// The reference window's handouts made by the real engine and read back by poppler's tools:
// what is on which page, the paper, the page numbers, the diagram.
#include "Poppler.h"
#include "Scripted.h"
#include "Unit2.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using curves::platform::createForm;

enum class Command { SavePdf, Worksheet };

struct Case {
    const char *name;
    int curve;
    Command command;
    bool answers;   // the document's, when saved
    bool allCurves; // the worksheet's
    QString heading;
    QStringList present;
    QStringList absent;
    // Texts that must stand on one page: a table's first and last rows, a heading and what
    // follows it.
    QList<QStringList> together;
};

const QString kEllipseExercise = QStringLiteral("Найдите полуоси, фокусы и эксцентриситет эллипса");
const QString kEllipseAnswer = QStringLiteral("фокусы (±12; 0)");
const QString kAnswersHeading = QStringLiteral("Ответы");

// The headings of the ellipse's document and of the worksheets.
const QStringList kHeadings{
    QStringLiteral("Определение"),
    QStringLiteral("Рисунок справа"),
    QStringLiteral("Каноническое уравнение"),
    QStringLiteral("Параметры"),
    QStringLiteral("Фокусы и директрисы"),
    QStringLiteral("Параметрическое задание"),
    QStringLiteral("Основные свойства"),
    QStringLiteral("Пример"),
    QStringLiteral("Эллипс как орбита"),
    QStringLiteral("Кривые второго порядка"),
    QStringLiteral("Конические сечения"),
    QStringLiteral("Единое определение: эксцентриситет"),
    QStringLiteral("Упражнения"),
    QStringLiteral("Ответы"),
    QStringLiteral("Лист задач"),
    QStringLiteral("Окружность"),
    QStringLiteral("Эллипс"),
    QStringLiteral("Парабола"),
    QStringLiteral("Гипербола"),
};

const Case kCases[] = {
    {"DocumentWithAnswers",
     2,
     Command::SavePdf,
     true,
     false,
     QStringLiteral("Эллипс"),
     {kEllipseExercise, kEllipseAnswer, QStringLiteral("Кривые второго порядка"),
      QStringLiteral("Рисунок справа")},
     {QStringLiteral("щёлкните")},
     {{QStringLiteral("эллиптический"), QStringLiteral("гиперболический")},
      {QStringLiteral("малая полуось"), QStringLiteral("фокальный параметр")},
      {QStringLiteral("Ответы"), QStringLiteral("фокусы (±12; 0)")}}},
    {"DocumentWithoutAnswers",
     2,
     Command::SavePdf,
     false,
     false,
     QStringLiteral("Эллипс"),
     {kEllipseExercise, QStringLiteral("Рисунок справа")},
     {kEllipseAnswer, QStringLiteral("щёлкните")},
     {{QStringLiteral("эллиптический"), QStringLiteral("гиперболический")},
      {QStringLiteral("Упражнения"), kEllipseExercise}}},
    {"WorksheetOfOneCurve",
     2,
     Command::Worksheet,
     false,
     false,
     QStringLiteral("Эллипс — лист задач"),
     {kEllipseExercise, kEllipseAnswer},
     {QStringLiteral("Рисунок справа"), QStringLiteral("Каноническое уравнение")},
     {}},
    {"WorksheetOfAllCurves",
     3,
     Command::Worksheet,
     false,
     true,
     QStringLiteral("Кривые второго порядка — лист задач"),
     {QStringLiteral("Найдите центр и радиус окружности"), QStringLiteral("центр (2; −5)"),
      kEllipseExercise, QStringLiteral("Найдите фокус и директрису параболы"),
      QStringLiteral("Найдите полуоси, фокусы, эксцентриситет и асимптоты гиперболы")},
     {QStringLiteral("Рисунок справа")},
     {}},
};

// A failing case is named, not dumped as bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Texts are compared with their line breaks and runs of blanks as single blanks.
QString simplified(const QString &text)
{
    return text.simplified();
}

class FullDisk : public ::testing::Test, InAssetsFolder {};

class Handouts : public ::testing::TestWithParam<Case>, InAssetsFolder {
protected:
    // The PDF the window makes for the case, saved where the scripted user chooses.
    QString make(const Case &c)
    {
        const QString path = out_.filePath(QStringLiteral("handout.pdf"));
        answers_.answers = c.answers;
        answers_.worksheet = {c.allCurves, false};
        answers_.pdfPath = path;
        auto form = createForm<TForm2>(c.curve, TForm2::loadedBrowser, scripted(answers_));
        form->show();
        (c.command == Command::SavePdf ? form->PdfButton : form->WorksheetButton)->click();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QFileInfo::exists(path) || !answers_.told.isEmpty(); }, 60000));
        EXPECT_EQ(answers_.told, QStringList());
        return path;
    }

    QTemporaryDir out_;
    ScriptedAnswers answers_;
};

TEST_P(Handouts, HoldWhatWasChosenOnNumberedA4Pages)
{
    const Case &c = GetParam();
    const QString pdf = make(c);
    EXPECT_TRUE(poppler::pageSize(pdf).endsWith(QStringLiteral("(A4)")))
        << poppler::pageSize(pdf).toStdString();
    const int pages = poppler::pageCount(pdf);
    ASSERT_GE(pages, 2);
    QString all;
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        const QString text = simplified(poppler::pageText(pdf, page));
        EXPECT_TRUE(text.startsWith(c.heading)) << page << ": " << text.left(80).toStdString();
        const QString footer = QStringLiteral("Страница %1 из %2").arg(page).arg(pages);
        EXPECT_TRUE(text.endsWith(footer)) << page << ": " << text.right(80).toStdString();
        // No heading stands last on a page, away from what it heads.
        const QString body = text.chopped(footer.size()).trimmed();
        for (const QString &heading : kHeadings)
            EXPECT_FALSE(body.endsWith(heading)) << page << ": " << heading.toStdString();
        all += text + QLatin1Char(' ');
        texts << text;
    }
    for (const QStringList &group : c.together) {
        const auto holdsAll = [&group](const QString &text) {
            return std::all_of(group.begin(), group.end(),
                               [&text](const QString &one) { return text.contains(one); });
        };
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), holdsAll))
            << group.join(QStringLiteral(" / ")).toStdString();
    }
    for (const QString &text : c.present)
        EXPECT_TRUE(all.contains(text)) << text.toStdString();
    for (const QString &text : c.absent)
        EXPECT_FALSE(all.contains(text)) << text.toStdString();
}

TEST_P(Handouts, PutTheWindowsDiagramUnderItsHeadingOrLeaveTheAnswersApart)
{
    const Case &c = GetParam();
    const QString pdf = make(c);
    const int pages = poppler::pageCount(pdf);
    if (c.command == Command::Worksheet) {
        // From the first page of answers on no exercise, before it no answer.
        const QString answersHeader = c.heading + QStringLiteral(", ответы");
        int first = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = simplified(poppler::pageText(pdf, page));
            if (first == 0 && text.startsWith(answersHeader))
                first = page;
            EXPECT_FALSE(text.contains(first == 0 ? kEllipseAnswer : kEllipseExercise)) << page;
        }
        EXPECT_GT(first, 1);
        EXPECT_EQ(poppler::picturePages(pdf), QList<int>());
        return;
    }
    // The diagram is the document's one raster picture; the rest are drawn as vectors.
    int page = 1;
    while (page <= pages &&
           !poppler::pageText(pdf, page).contains(QStringLiteral("Рисунок справа")))
        ++page;
    ASSERT_LE(page, pages);
    EXPECT_EQ(poppler::picturePages(pdf), QList<int>{page});
    // Rendered, the band between the heading and the diagram's caption shows the diagram's
    // inks: pixels of a clear colour, which no text on the page has.
    const QRectF heading = poppler::wordBox(pdf, page, QStringLiteral("справа"));
    const QRectF caption = poppler::wordBox(pdf, page, QStringLiteral("Чертёж:"));
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_GT(caption.top(), heading.bottom() + 100);
    const QImage rendered = poppler::renderedPage(pdf, page, 72);
    ASSERT_FALSE(rendered.isNull());
    int coloured = 0;
    for (int y = int(heading.bottom()) + 2; y < int(caption.top()) - 2; ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (QColor(rendered.pixel(x, y)).hsvSaturation() > 100)
                ++coloured;
    EXPECT_GT(coloured, 300);
}

// On a disk too small for the PDF (with-small-disks.sh): the user is told, and neither the
// file nor a part of it is left.
TEST_F(FullDisk, IsToldAndLeavesNothing)
{
    const QString full = qEnvironmentVariable("CURVES_FULL_DIR");
    if (full.isEmpty())
        GTEST_SKIP() << "needs the small disk of with-small-disks.sh";
    ScriptedAnswers answers;
    answers.pdfPath = QDir(full).filePath(QStringLiteral("Эллипс — справка.pdf"));
    auto form = createForm<TForm2>(2, TForm2::loadedBrowser, scripted(answers));
    form->show();
    form->PdfButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.told.isEmpty(); }, 60000));
    EXPECT_TRUE(answers.told.first().contains(QStringLiteral("не хватает места")))
        << answers.told.first().toStdString();
    EXPECT_EQ(QDir(full).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(, Handouts, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
