// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFile.h"

#include "Error.h"
#include "RunTimeFile.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

namespace curves {

namespace {

// Far more than a document with its pictures; a bigger file is not one of them.
constexpr qint64 kMaxDocumentBytes = qint64{32} * 1024 * 1024;

// The headers up to the first blank line, continuation lines joined to theirs.
QByteArray headersOf(const QByteArray &bytes)
{
    qsizetype end = bytes.indexOf("\r\n\r\n");
    const qsizetype lfEnd = bytes.indexOf("\n\n");
    if (end < 0 || (lfEnd >= 0 && lfEnd < end))
        end = lfEnd;
    if (end < 0)
        return {};
    QByteArray headers = bytes.left(end);
    headers.replace("\r\n", "\n");
    headers.replace("\n\t", " ");
    headers.replace("\n ", " ");
    return headers;
}

QByteArray multipartBoundary(const QByteArray &headers)
{
    static const QRegularExpression contentType(
        QStringLiteral(
            "^content-type:\\s*multipart/[^\\n]*;\\s*boundary=(\"([^\"]+)\"|([^\\s;]+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = contentType.match(QString::fromLatin1(headers));
    if (!match.hasMatch())
        return {};
    const QString boundary = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    return boundary.toLatin1();
}

} // namespace

bool isWholeWebArchive(const QByteArray &bytes)
{
    const QByteArray boundary = multipartBoundary(headersOf(bytes));
    if (boundary.isEmpty())
        return false;
    const QByteArray delimiter = "\n--" + boundary;
    const QByteArray closing = delimiter + "--";
    const QByteArray whole = bytes.trimmed();
    // At least one part: the first delimiter is not the closing one.
    return whole.endsWith(closing) && whole.indexOf(delimiter) < whole.size() - closing.size();
}

bool isShowableDocument(const QString &path)
{
    // Told without reading: a folder, a pipe or device, a file beyond the cap.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxDocumentBytes)
        return false;
    try {
        const FileBytes file = readRunTimeFile(path, kMaxDocumentBytes);
        return file.regular && file.complete && isWholeWebArchive(file.bytes);
    } catch (const Error &) {
        return false;
    }
}

QString documentNotice(const QString &absolutePath)
{
    const QFileInfo document(absolutePath);
    return QStringLiteral("Не удаётся показать документ «%1». Его ищут в папке «%2».")
        .arg(document.fileName(), document.absolutePath());
}

} // namespace curves
