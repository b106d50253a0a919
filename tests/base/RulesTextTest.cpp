// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace curves {
namespace {

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8), low = static_cast<char>(c.unicode());
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

struct EncodingCase {
    const char *name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const EncodingCase &c, std::ostream *out)
{
    *out << c.name;
}

class RulesTextTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(RulesTextTest, ReadsTheTextInItsEncoding)
{
    EXPECT_EQ(decodeRulesText(GetParam().bytes), GetParam().text);
}

const QString kRussian = QStringLiteral("Правила\nКнопка \"Назад\"");
const QString kRussianCrLf = QStringLiteral("Правила\r\nКнопка \"Назад\"\r\n");

const EncodingCase kCases[] = {
    {"Utf8WithCrLf", "Правила\r\nКнопка \"Назад\"\r\n", kRussian},
    {"Utf8WithBom", "\xef\xbb\xbfПравила\r\nКнопка \"Назад\"", kRussian},
    {"Utf8WithOneStrayByte", "Правила\r\nКнопка \xff\"Назад\"",
     QStringLiteral("Правила\nКнопка \uFFFD\"Назад\"")},
    {"Utf16LeWithBom", utf16(kRussianCrLf, false), kRussian},
    {"Utf16BeWithBom", utf16(kRussianCrLf, true), kRussian},
    {"Utf16EndsAtANulCharacter", utf16(QStringLiteral("Текст\0Данные"), false),
     QStringLiteral("Текст")},
    {"Windows1251",
     "\xcf\xf0\xe0\xe2\xe8\xeb\xe0\r\n\xca\xed\xee\xef\xea\xe0 \"\xcd\xe0\xe7\xe0\xe4\"", kRussian},
    {"Windows1251WithYoAndGuillemets", "\xc5\xf9\xb8 \xab\xcd\xe0\xe7\xe0\xe4\xbb",
     QStringLiteral("Ещё «Назад»")},
    {"CrOnlyLineEnds",
     "\xcf\xf0\xe0\xe2\xe8\xeb\xe0\r\xca\xed\xee\xef\xea\xe0 \"\xcd\xe0\xe7\xe0\xe4\"\r", kRussian},
    {"LoneCrAndLfBlankLineKept", "one\rtwo\n\nthree\n\n", "one\ntwo\n\nthree\n"},
    {"Empty", "", ""},
    {"EightBitTextEndsAtANul", QByteArray("text\0binary", 11), "text"},
    // One stray byte in eight letters is still UTF-8; in seven it is Windows-1251.
    {"OneStrayByteInEightLetters", "жжжжжжжж\xff", QStringLiteral("жжжжжжжж\uFFFD")},
    {"OneStrayByteInSevenLetters", "жжжжжжж\xff", QStringLiteral("Р¶Р¶Р¶Р¶Р¶Р¶Р¶я")},
    {"TheTextsOwnReplacementCharactersAreNotStray", "\xef\xbf\xbd\xef\xbf\xbd",
     QStringLiteral("\uFFFD\uFFFD")},
    // Stray bytes early in a long text are weighed against all of it: 4000 of them, then
    // ASCII to the end of the first 64 KiB, then 32000 letters: exactly one in eight.
    {"StrayBytesEarlyAreWeighedAgainstTheWholeText",
     QByteArray(4000, '\xff') + QByteArray(61536, 'a') + QByteArray("ж").repeated(32000),
     QString(4000, QChar::ReplacementCharacter) + QString(61536, u'a') + QString(32000, u'ж')},
    // The size cap may cut the last character.
    {"ASequenceCutAtTheEndIsLeftOut", "Правила\xd0", QStringLiteral("Правила")},
};

INSTANTIATE_TEST_SUITE_P(Encodings, RulesTextTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace curves
