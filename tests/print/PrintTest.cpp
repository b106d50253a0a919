// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the reference window's handouts: on a real CUPS printer (with-cups.sh), with no
// printer at all, and the ways out that a user cancels.
#include "Poppler.h"
#include "Scripted.h"
#include "Unit2.h"

#include <QColor>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using curves::platform::createForm;

class Printing : public ::testing::Test, InAssetsFolder {
protected:
    std::unique_ptr<TForm2> open()
    {
        auto form = createForm<TForm2>(2, TForm2::loadedBrowser, scripted(answers_));
        form->show();
        return form;
    }

    // The document with answers saved as PDF, for the pages a printer should get.
    QString savedDocument()
    {
        const QString path = out_.filePath(QStringLiteral("saved.pdf"));
        answers_.pdfPath = path;
        auto form = open();
        form->PdfButton->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 60000));
        return path;
    }

    QTemporaryDir out_;
    ScriptedAnswers answers_;
};

TEST_F(Printing, OnACupsPrinterGivesItTheDocumentsPages)
{
    const QString printed = qEnvironmentVariable("CURVES_PRINTED_FILE");
    if (printed.isEmpty())
        GTEST_SKIP() << "needs the CUPS server of with-cups.sh";
    const int pages = poppler::pageCount(savedDocument());
    ASSERT_GE(pages, 2);

    answers_.printsFromPreview = true;
    auto form = open();
    form->PrintButton->click();
    // The server has the whole job once its file reads as a PDF.
    EXPECT_TRUE(QTest::qWaitFor([&] { return poppler::pageCount(printed) > 0; }, 60000));
    EXPECT_EQ(answers_.told, QStringList());
    EXPECT_EQ(poppler::pageCount(printed), pages);
    EXPECT_TRUE(poppler::pageSize(printed).endsWith(QStringLiteral("(A4)")));
    // The first page carries text in black and the figures' inks.
    const QImage first = poppler::renderedPage(printed, 1, 50);
    ASSERT_FALSE(first.isNull());
    int dark = 0;
    int coloured = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QColor pixel(first.pixel(x, y));
            dark += pixel.value() < 80 ? 1 : 0;
            coloured += pixel.hsvSaturation() > 100 ? 1 : 0;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(coloured, 200);
}

TEST_F(Printing, WithNoPrinterOffersThePdfInstead)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    const QString path = out_.filePath(QStringLiteral("instead.pdf"));
    answers_.takesPdf = true;
    answers_.pdfPath = path;
    auto form = open();
    form->PrintButton->click();
    EXPECT_EQ(answers_.offers, QStringList{QStringLiteral("pdf")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return poppler::pageCount(path) > 0; }, 60000));
    EXPECT_EQ(answers_.told, QStringList());
}

// Each question cancelled in turn: nothing is written and nothing is told.
struct Cancel {
    const char *name;
    QPushButton *const TForm2::*button;
    void (*answer)(ScriptedAnswers &);
};

void PrintTo(const Cancel &c, std::ostream *out)
{
    *out << c.name;
}

const Cancel kCancels[] = {
    {"TheAnswersQuestion", &TForm2::PdfButton, [](ScriptedAnswers &a) { a.answers.reset(); }},
    {"TheFileDialog", &TForm2::PdfButton, [](ScriptedAnswers &a) { a.pdfPath.clear(); }},
    {"TheWorksheetDialog", &TForm2::WorksheetButton,
     [](ScriptedAnswers &a) { a.worksheet.reset(); }},
    {"ThePrintersAbsence", &TForm2::PrintButton, [](ScriptedAnswers &a) { a.takesPdf = false; }},
};

class Cancelling : public ::testing::TestWithParam<Cancel>, InAssetsFolder {};

TEST_P(Cancelling, WritesAndTellsNothing)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir out;
    ScriptedAnswers answers;
    answers.worksheet = curves::print::WorksheetChoice{};
    answers.pdfPath = out.filePath(QStringLiteral("handout.pdf"));
    GetParam().answer(answers);
    auto form = createForm<TForm2>(2, TForm2::loadedBrowser, scripted(answers));
    form->show();
    ((*form).*GetParam().button)->click();
    // A PDF once started would still be on its way: a second save would then be refused.
    answers.pdfPath = out.filePath(QStringLiteral("later.pdf"));
    answers.answers = true;
    answers.takesPdf = false;
    form->PdfButton->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(answers.pdfPath); }, 60000));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("later.pdf")});
    EXPECT_EQ(answers.told, QStringList());
}

INSTANTIATE_TEST_SUITE_P(, Cancelling, ::testing::ValuesIn(kCancels),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
