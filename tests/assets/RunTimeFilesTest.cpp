// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time files reach the folder the program runs in, Cyrillic names and all, and the
// rules text reads as the menus it describes.

#include "PictureFiles.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace picturefiles;

namespace {

struct RunTimeFile {
    const char *testName;
    const char *name;
};

void PrintTo(const RunTimeFile &f, std::ostream *out)
{
    *out << f.testName;
}

class RunTimeCopy : public testing::TestWithParam<RunTimeFile> {};

TEST_P(RunTimeCopy, IsInTheRunTimeFolderUnchanged)
{
    const QByteArray source = bytesOf(runtimeSource(GetParam().name));
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(bytesOf(runtimeCopy(GetParam().name)), source);
}

INSTANTIATE_TEST_SUITE_P(Files, RunTimeCopy,
                         testing::Values(RunTimeFile{"background2", "фон2.bmp"},
                                         RunTimeFile{"background3", "фон3.bmp"},
                                         RunTimeFile{"sprite", "спутник2.bmp"},
                                         RunTimeFile{"rules", "1.txt"}),
                         [](const testing::TestParamInfo<RunTimeFile> &info) {
                             return std::string(info.param.testName);
                         });

TEST(RulesText, IsUtf8NamingTheProgramsOwnCaptions)
{
    const QByteArray bytes = bytesOf(runtimeSource("1.txt"));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    ASSERT_FALSE(utf8.hasError());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"))
        << "a byte-order mark would show in the first line";
    // Spelled exactly as the menus and buttons are, so the pupil can find them.
    for (const char *caption :
         {"Физические явления", "Движение по окружности", "Эксперимент", "Модели превращения",
          "Математическая справка", "Кривые второго порядка", "Помощь", "Правила пользования",
          "Полетели!!!", "Назад", "Выход", "e/Новая папка", "фон2.bmp", "фон3.bmp", "спутник2.bmp"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
    // The reference window's handouts.
    for (const char *caption :
         {"Печать…", "Сохранить как PDF…", "Лист задач…", "С ответами", "Без ответов"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
    // The launch window's.
    for (const char *caption : {"Запуск спутника", "Пуск", "Пауза", "Шаг", "Продолжить", "Сначала",
                                "Справка о кривой", "первая космическая", "вторая космическая"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
}

// Each animation window's paragraph says that its picture is a scheme of the motion and where
// the true orbit is shown.
TEST(RulesText, CallsEachAnimationASchemeAndPointsToTheTrueOrbit)
{
    const QStringList lines = QString::fromUtf8(bytesOf(runtimeSource("1.txt"))).split('\n');
    for (const char *window : {"открывают окно «Демонстрация»", "«Эксперимент» открывает",
                               "«Модели превращения» открывает"}) {
        const QStringList paragraph = lines.filter(QString::fromUtf8(window));
        ASSERT_EQ(paragraph.size(), 1) << window;
        EXPECT_TRUE(paragraph[0].contains(QString::fromUtf8("схем"))) << window;
        EXPECT_TRUE(paragraph[0].contains(QString::fromUtf8("«Запуск спутника»"))) << window;
    }
}

} // namespace

// The list of contents names every numbered section, under the section's own heading, and the
// text is set as the reference documents are: a number keeps its unit and a dash the word
// before it on one line.
TEST(RulesText, ListsEverySectionAndBindsUnitsAndDashes)
{
    const QString text = QString::fromUtf8(bytesOf(runtimeSource("1.txt")));
    const QString contents = text.section('\n', 2, 2);
    ASSERT_TRUE(contents.startsWith(QStringLiteral("Содержание:")));
    const QRegularExpression heading(QStringLiteral("\n(\\d+)\\. ([^\n]*[^.\n])\\.?\n"));
    int sections = 0;
    for (auto match = heading.globalMatch(text); match.hasNext(); ++sections) {
        const auto found = match.next();
        EXPECT_TRUE(contents.contains(found.captured(1) + QStringLiteral(". ") + found.captured(2)))
            << "section " << found.captured(1).toStdString() << " not in the contents";
    }
    EXPECT_GE(sections, 6);
    for (const char *pattern : {"\\d[ \\n]+(км|мин|сек|раз|с\\b)", "[^\\x{00a0}]—"}) {
        const QRegularExpression loose(QString::fromUtf8(pattern));
        for (auto match = loose.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            ADD_FAILURE()
                << "breakable space in \""
                << text.mid(std::max<qsizetype>(0, found.capturedStart() - 20), 40).toStdString()
                << "\"";
        }
    }
    // The rules name only what the package installs.
    EXPECT_FALSE(text.contains(QStringLiteral("orbit-trace")));
}
