// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesTexts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace curves::measure {

namespace {

// Builds the sample rules texts in memory, each as raw bytes under a display name. One shape is a
// piece repeated up to the size limit, others are single fills, seeded noise or encoded words, and
// the shipped text is read from disk on each call.
constexpr int kMebibyte = 1024 * 1024;

// As many whole copies of the piece as fit in a mebibyte.
QByteArray repeated(const QByteArray &piece)
{
    // The piece needs at least one byte, since only growth ends the loop. "слово " takes 11 bytes,
    // so 95325 copies give 1048575 bytes.
    QByteArray bytes;
    bytes.reserve(kMebibyte);
    while (bytes.size() + piece.size() <= kMebibyte)
        bytes += piece;
    return bytes;
}

QByteArray randomBytes()
{
    QByteArray bytes(kMebibyte, '\0');
    // The fixed seed gives the same bytes in every run, so timings stay comparable.
    QRandomGenerator generator(16);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(1, 256)); // no NUL: all of it is text
    return bytes;
}

QByteArray utf16Words()
{
    // The phrase is 32 characters, 64 bytes in UTF-16; 15887 copies plus the two-byte mark stay
    // below the mebibyte.
    const QString words =
        QStringLiteral("Правила пользования программой. ").repeated(kMebibyte / 66);
    // This mark announces low byte first, the order the loop writes.
    QByteArray bytes("\xff\xfe");
    for (const QChar c : words)
        bytes.append(static_cast<char>(c.unicode() & 0xff))
            .append(static_cast<char>(c.unicode() >> 8));
    return bytes;
}

QByteArray shippedText()
{
    QFile file(QStringLiteral(SHIPPED_RULES_PATH));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", SHIPPED_RULES_PATH);
    return file.readAll();
}

} // namespace

std::vector<RulesText> rulesTexts()
{
    return {
        {"one word of 1 MiB (UTF-8 \"ж\")", repeated("ж")},
        {"one word of 1 MiB (ASCII)", repeated("x")},
        {"one paragraph of 1 MiB of words", repeated("слово ")},
        {"1 MiB of short lines", repeated("Правила пользования программой.\r\n")},
        {"1 MiB of random bytes", randomBytes()},
        {"1 MiB of UTF-16 words with BOM", utf16Words()},
        {"1 MiB of CR-only line ends", QByteArray(kMebibyte, '\r')},
        {"1 MiB of LF-only line ends", QByteArray(kMebibyte, '\n')},
        {"512 k one-letter lines", repeated("a\n")},
        {"the shipped text", shippedText()},
        {"the shipped text repeated to 1 MiB", repeated(shippedText())},
    };
}

} // namespace curves::measure
