// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApplication.h"

#include "Unit6.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using curves::platform::createForm;

namespace {

// Each test runs in a working directory of its own, where "1.txt" is whatever it writes.
class RulesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    void writeRules(const QByteArray &bytes)
    {
        QFile file(folder.filePath(QStringLiteral("1.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString previous;
};

// Shown, the box holds the file's text line by line, however many lines there are; the
// encodings and line ends are RulesTextTest's.
TEST_F(RulesWindow, ShowsEveryLineOfTheFile)
{
    const struct {
        const char *what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"lone CR and LF, blank line kept", "one\rtwo\n\nthree\n\n", "one\ntwo\n\nthree\n"},
        {"1 MiB of CR-only line ends", QByteArray(1024 * 1024, '\r'),
         QString(1024 * 1024 - 1, u'\n')},
        {"512 k one-letter lines", QByteArray("a\n").repeated(512 * 1024),
         QStringLiteral("a\n").repeated(512 * 1024).chopped(1)},
        {"paragraph and line separators",
         "a\xe2\x80\xa9"
         "b\xe2\x80\xa8"
         "c",
         "a\nb\nc"},
    };
    for (const auto &c : cases) {
        writeRules(c.bytes);
        RecordedErrors errors;
        const auto form = createForm<TForm6>();
        form->showInFront();
        EXPECT_EQ(form->Memo1->toPlainText(), c.text) << c.what;
        EXPECT_TRUE(errors.texts.empty()) << c.what;
    }
}

// The largest text read, one word without a break: all of it is shown, wrapped at the
// window's width rather than running out of sight.
TEST_F(RulesWindow, AWordLongerThanTheLineWrapsAnywhere)
{
    const QString word(512 * 1024, QChar(u'ж'));
    writeRules(word.toUtf8() + "жжж");
    const auto form = createForm<TForm6>();
    form->showInFront();
    QCoreApplication::processEvents();

    EXPECT_EQ(form->Memo1->toPlainText().remove(QLatin1Char('\n')), word);
    const QTextLayout *first = form->Memo1->document()->firstBlock().layout();
    ASSERT_GT(first->lineCount(), 1);
    for (int i = 0; i < first->lineCount(); ++i)
        ASSERT_LE(first->lineAt(i).naturalTextWidth(), form->Memo1->viewport()->width()) << i;
}

// One paragraph far longer than the box lays out at once: it is all there, and where it is
// shown in pieces each ends at a blank, not inside a word.
TEST_F(RulesWindow, AVeryLongParagraphKeepsItsWordsWhole)
{
    const QString paragraph = QStringLiteral("слово ").repeated(20000) + QStringLiteral("конец");
    writeRules(paragraph.toUtf8());
    const auto form = createForm<TForm6>();
    form->showInFront();

    EXPECT_EQ(form->Memo1->toPlainText().remove(QLatin1Char('\n')), paragraph);
    const QTextDocument *document = form->Memo1->document();
    ASSERT_GT(document->blockCount(), 1);
    for (QTextBlock block = document->firstBlock(); block != document->lastBlock();
         block = block.next())
        ASSERT_TRUE(block.text().endsWith(u' ')) << block.blockNumber();
}

TEST_F(RulesWindow, AMissingFileIsReportedAndTheWindowKeepsItsSizeAndFirstLine)
{
    RecordedErrors errors;
    const auto form = createForm<TForm6>();
    const QString path = QDir(folder.path()).absoluteFilePath(QStringLiteral("1.txt"));
    EXPECT_EQ(errors.texts, std::vector<QString>{"Cannot open file \"" + path +
                                                 "\". No such file or directory."});
    form->showInFront();
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Memo1"));
    EXPECT_EQ(form->size(), QSize(556, 326));
}

TEST_F(RulesWindow, AHugeFileIsCutAtItsCap)
{
    writeRules(QByteArray(3 * 1024 * 1024, 'a'));
    const auto form = createForm<TForm6>();
    form->showInFront();
    // Shown in lines of bounded length, all of the cap is there.
    EXPECT_EQ(form->Memo1->toPlainText().remove(QLatin1Char('\n')), QString(1024 * 1024, u'a'));
}

TEST_F(RulesWindow, IsDesignedAsAnEditableWrappedTextWithoutScrollBars)
{
    writeRules("Правила");
    const auto form = createForm<TForm6>();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Правила пользования"));
    EXPECT_EQ(form->size(), QSize(556, 326));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->Memo1->geometry(), QRect(8, 8, 481, 257));
    EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("&Назад"));
    EXPECT_FALSE(form->Memo1->accessibleName().isEmpty());
}

// As the original multi-line box: Tab moves the focus on to "Назад" and Shift+Tab back,
// Ctrl+Tab types a tab.
TEST_F(RulesWindow, TabMovesTheFocusToBackAndCtrlTabTypesATab)
{
    writeRules("Правила");
    const auto form = createForm<TForm6>();
    form->showInFront();
    QApplication::setActiveWindow(form.get());
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
    QTest::keyClick(form->BitBtn1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Правила"));
    form->Memo1->moveCursor(QTextCursor::Start);
    QTest::keyClick(form->Memo1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("\tПравила"));
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    form->hide();
}

TEST_F(RulesWindow, BackAndTheCloseBoxHideItAndShowingAgainKeepsTheUsersText)
{
    writeRules("Правила");
    const auto form = createForm<TForm6>();
    const QPointer<TForm6> alive(form.get());
    for (const auto leave : {&TForm6::BitBtn1Click, static_cast<void (TForm6::*)()>(nullptr)}) {
        form->showInFront();
        ASSERT_TRUE(form->isVisible());
        form->Memo1->appendPlainText(QStringLiteral("мои заметки"));
        const QString typed = form->Memo1->toPlainText();
        if (leave != nullptr)
            form->BitBtn1->click();
        else
            form->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
        ASSERT_FALSE(alive.isNull());
        form->showInFront();
        EXPECT_EQ(form->Memo1->toPlainText(), typed);
        EXPECT_EQ(form->size(), QSize(556, 326));
    }
}

} // namespace
