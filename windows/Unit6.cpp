// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit6.h"

#include "RunTimeFile.h"
#include "platform/Accessibility.h"

#include <QStringDecoder>

namespace {

using namespace curves::platform;

// Far more than any rules text; a huge or binary file is cut here instead of stalling start-up.
constexpr qint64 kMaxRulesBytes = 1024 * 1024;

// Counts, outside a sequence cut short at the end, the well-formed multi-byte UTF-8 characters
// and the bytes that belong to none.
struct Utf8Census {
    qsizetype characters = 0;
    qsizetype strayBytes = 0;
};

// The length of the UTF-8 sequence a byte starts; 0 for a byte that starts none.
int sequenceLength(unsigned char lead)
{
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 0;
}

// Whether a byte continues a sequence at the given place (1: the second byte); the second
// byte's range leaves out overlong forms, surrogates and values past U+10FFFF.
bool continues(unsigned char lead, int place, unsigned char next)
{
    unsigned char low = 0x80, high = 0xbf;
    if (place == 1) {
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xed)
            high = 0x9f;
        else if (lead == 0xf4)
            high = 0x8f;
    }
    return next >= low && next <= high;
}

Utf8Census utf8Census(const QByteArray &bytes)
{
    Utf8Census census;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = sequenceLength(p[i]);
        int good = 1;
        while (good < length && i + good < size && continues(p[i], good, p[i + good]))
            ++good;
        if (good == length)
            ++census.characters;
        else if (length > 0 && i + good == size)
            break;
        else
            ++census.strayBytes;
        i += good;
    }
    return census;
}

// A byte-order mark names the encoding. Otherwise the text is 8-bit: UTF-8 (the system's
// encoding here) when it is, or when at most one byte in eight non-ASCII characters is
// stray, those bytes then shown as replacement characters; a file written on a Russian
// Windows machine is Windows-1251, whose letters are almost never well-formed UTF-8.
QString decodeRulesText(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    const Utf8Census census = utf8Census(bytes);
    if (census.strayBytes * 8 <= census.characters) {
        // Stateful: a sequence cut by the size cap at the very end is not counted as an error.
        QStringDecoder utf8(QStringConverter::Utf8);
        return utf8.decode(bytes);
    }
    QStringDecoder windows1251("windows-1251");
    return windows1251.decode(bytes);
}

// Lines end at CR, LF or CR LF; the text ends at its first NUL character, as 8-bit text does
// (in UTF-16 the NUL bytes of other characters are not NUL characters), and a final line
// break ends the last line rather than starting an empty one.
QString linesOf(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The text box lays out a whole line of the text at once, in a time that grows faster than
// the line's length (a 1 MiB word took seconds), so a line longer than this is shown as
// several, each ending at its last blank within the bound, or at the bound inside a word.
constexpr qsizetype kMaxShownLine = 8192;

QString withBoundedLines(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / kMaxShownLine);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = lineEnd < 0 ? text.size() : lineEnd;
        if (end - start <= kMaxShownLine) {
            shown += QStringView(text).mid(start, end - start + (lineEnd < 0 ? 0 : 1));
            start = end + 1;
            continue;
        }
        qsizetype cut = start + kMaxShownLine;
        const qsizetype blank = QStringView(text).mid(start, kMaxShownLine).lastIndexOf(u' ');
        if (blank > 0)
            cut = start + blank + 1;
        else if (text[cut].isLowSurrogate())
            --cut;
        shown += QStringView(text).mid(start, cut - start);
        shown += QLatin1Char('\n');
        start = cut;
    }
    return shown;
}

} // namespace

TForm6::TForm6()
    : Form(QStringLiteral("Правила пользования"), clBtnHighlight, Opens::Normal, TitleBar::Default),
      Memo1(new QPlainTextEdit(QStringLiteral("Memo1"), client())),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(24, 264, 75, 25),
                         [this] { BitBtn1Click(); }))
{
    setGeometry(268, 125, 523, 345);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Правила пользования"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line breaks where the line ends instead of running out of sight.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nameScrollBars(Memo1);
    place(Memo1, 8, 8, 481, 257);
}

void TForm6::FormCreate()
{
    resize(width(), 326);
    resize(556, height());
    const curves::FileBytes file = curves::readRunTimeFile(QStringLiteral("1.txt"), kMaxRulesBytes);
    Memo1->setPlainText(withBoundedLines(linesOf(decodeRulesText(file.bytes))));
}

void TForm6::BitBtn1Click()
{
    close();
}
