// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesText.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace curves {

namespace {

// The bytes as UTF-8 when that is the text: when at most one byte in eight non-ASCII
// characters is stray. The decoder yields one replacement character for each stray byte;
// those the text holds itself are spelled out in it. Decoded piece by piece, so that a text
// that cannot be UTF-8 any more, whatever its rest holds (the rest's bytes at best make
// well-formed characters of two), is given up early.
std::optional<QString> asUtf8(const QByteArray &bytes)
{
    constexpr qsizetype kPiece = qsizetype{64} * 1024;
    const qsizetype ownReplacements = bytes.count("\xef\xbf\xbd");
    // Stateful: a sequence cut by the size cap at the very end is left out, not an error.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text;
    text.reserve(bytes.size());
    qsizetype replacements = 0, nonAscii = 0;
    for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
        const qsizetype from = text.size();
        text += utf8.decode(QByteArrayView(bytes).sliced(at, std::min(kPiece, bytes.size() - at)));
        for (const QChar c : QStringView(text).sliced(from)) {
            replacements += c == QChar::ReplacementCharacter ? 1 : 0;
            nonAscii += c.unicode() >= 0x80 && !c.isLowSurrogate() ? 1 : 0;
        }
        // 8 * stray <= nonAscii - stray, with the most the rest and the decoder's pending
        // bytes could add.
        const qsizetype rest = bytes.size() - at - kPiece;
        if (rest > 0 && 9 * (replacements - ownReplacements) > nonAscii + (rest + 3) / 2)
            return std::nullopt;
    }
    if (9 * (replacements - ownReplacements) > nonAscii)
        return std::nullopt;
    return text;
}

QString decoded(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    if (std::optional<QString> text = asUtf8(bytes))
        return *std::move(text);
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
