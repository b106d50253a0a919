// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesText.h"

#include <QStringDecoder>

namespace curves {

namespace {

// Whether the bytes' UTF-8 reading is the text: at most one stray byte in eight non-ASCII
// characters. The decoder yields one replacement character for each stray byte; those the
// text holds itself are spelled out in it.
bool readsAsUtf8(const QString &text, const QByteArray &bytes)
{
    const qsizetype stray = text.count(QChar::ReplacementCharacter) - bytes.count("\xef\xbf\xbd");
    qsizetype nonAscii = 0;
    for (const QChar c : text)
        nonAscii += c.unicode() >= 0x80 && !c.isLowSurrogate() ? 1 : 0;
    return stray * 8 <= nonAscii - stray;
}

QString decoded(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    // Stateful: a sequence cut by the size cap at the very end is left out, not an error.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (readsAsUtf8(text, bytes))
        return text;
    QStringDecoder windows1251("windows-1251");
    return windows1251.decode(bytes);
}

} // namespace

QString decodeRulesText(const QByteArray &bytes)
{
    // In UTF-16 the NUL bytes of other characters are not NUL characters.
    QString text = decoded(bytes);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace curves
