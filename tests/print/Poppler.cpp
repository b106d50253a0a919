// SPDX-License-Identifier: GPL-3.0-or-later
#include "Poppler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace poppler {

// Passes the arguments straight to the program with no shell between, so a path with blanks needs
// no quoting.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program could not start. The exit code means
    // something only after a normal exit, so the status is tested first.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    // The same number as first and last page limits the output to that page; the closing "-" sends
    // it to standard output, where run() collects it.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                             number, pdf, QStringLiteral("-")});
}

namespace {

QString infoField(const QString &pdf, const QString &field)
{
    // Multiline mode lets ^ and $ match at each line of the output. The field goes into the
    // pattern unescaped, so it must hold no regex characters.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

} // namespace

int pageCount(const QString &pdf)
{
    // Empty text converts to 0, so a PDF that pdfinfo can't read yet counts as no pages, and tests
    // can poll for more than 0.
    return infoField(pdf, QStringLiteral("Pages")).toInt();
}

QString pageSize(const QString &pdf)
{
    return infoField(pdf, QStringLiteral("Page size"));
}

QList<int> picturePages(const QString &pdf)
{
    QList<int> pages;
    const QStringList lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    // Two header lines, then one line per picture starting with its page.
    for (const QString &line : lines.mid(2)) {
        bool number = false;
        const int page =
            line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt(&number);
        // The empty piece after the last line break fails the conversion and is skipped.
        if (number)
            pages << page;
    }
    return pages;
}

QRectF wordBox(const QString &pdf, int page, const QString &word)
{
    const QString number = QString::number(page);
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                          QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto match = box.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The whole word must match, punctuation included: "Чертёж:" is found only with its colon.
        if (found.captured(5) == word)
            return QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                          QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()));
    }
    return {};
}

QImage renderedPage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir folder;
    const QString number = QString::number(page);
    const QString stem = folder.filePath(QStringLiteral("page"));
    // With -singlefile the picture is named stem.png, without a page number. If the run fails, the
    // file is missing and the image null.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-r"),
         QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    // The image is read into memory here, before the folder and its file are deleted on return.
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace poppler
