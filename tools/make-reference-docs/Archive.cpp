// SPDX-License-Identifier: GPL-3.0-or-later
#include "Archive.h"

#include <QRegularExpression>
#include <QString>

namespace curves {

namespace {

const QString fixedDate = QStringLiteral("Date: Thu, 01 Jan 1970 00:00:00 -0000");
const QString fixedBoundary = QStringLiteral("----MultipartBoundary--curves-reference----");

// Replaces every occurrence of each distinct match of `pattern` with name(n), n counting the
// distinct matches from 1 in order of appearance; false if a new name was already there.
template <class Name> bool renameAll(QString &text, const QRegularExpression &pattern, Name name)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        if (!found.contains(match.captured()))
            found << match.captured();
    }
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QString replacement = name(i + 1);
        if (text.contains(replacement))
            return false;
        text.replace(found[i], replacement);
    }
    return true;
}

} // namespace

std::optional<QByteArray> reproducibleArchive(const QByteArray &archive)
{
    // Latin-1 maps bytes to characters one to one, so the parts' bytes come back unchanged.
    QString text = QString::fromLatin1(archive);
    const qsizetype headerEnd = text.indexOf(QStringLiteral("\r\n\r\n"));
    if (headerEnd < 0)
        return std::nullopt;

    static const QRegularExpression date(QStringLiteral("^Date: [^\r\n]*"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch dated = date.match(text.left(headerEnd));
    static const QRegularExpression boundary(QStringLiteral("boundary=\"([^\"]+)\""));
    const QRegularExpressionMatch bounded = boundary.match(text.left(headerEnd));
    if (!dated.hasMatch() || !bounded.hasMatch() || text.contains(fixedBoundary))
        return std::nullopt;
    text.replace(dated.capturedStart(), dated.capturedLength(), fixedDate);
    text.replace(bounded.captured(1), fixedBoundary);

    static const QRegularExpression frame(QStringLiteral("frame-[0-9A-F]{32}@mhtml\\.blink"));
    if (!renameAll(text, frame,
                   [](qsizetype n) { return QStringLiteral("frame-%1@mhtml.blink").arg(n); }))
        return std::nullopt;
    return text.toLatin1();
}

} // namespace curves
