// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandoutCommands.h"

#include "SaveFile.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace curves::print {

namespace {

// Where a file is proposed first: the user's documents, or the home folder without them.
QString proposedPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The location can come back empty, or name a folder that does not exist; both cases fall back
    // to home.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

} // namespace

QPageLayout pdfLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

HandoutCommands::HandoutCommands(QWidget *window, Browser *browser, Handouts handouts,
                                 Questions questions)
    : window_(window), browser_(browser), handouts_(std::move(handouts)),
      questions_(std::move(questions))
{
}

// The override cursor belongs to the whole application, so it would outlive this object if a PDF
// were still being made. The finished callback clears busy_ when it restores the cursor, so the
// cursor is never restored twice.
HandoutCommands::~HandoutCommands()
{
    if (busy_)
        QGuiApplication::restoreOverrideCursor();
}

Handout HandoutCommands::withAnswers(bool answers) const
{
    // Works on a copy, so the stored document keeps its own setting between commands.
    Handout handout = handouts_.document;
    handout.answers = answers;
    return handout;
}

QString HandoutCommands::documentPdfName(bool answers) const
{
    return handouts_.curve + (answers ? QStringLiteral(" — справка.pdf")
                                      : QStringLiteral(" — справка без ответов.pdf"));
}

void HandoutCommands::print()
{
    if (busy_)
        return;
    // The test is whether an answer was given, not its value: false still prints, without answers,
    // and only a cancelled question stops here.
    if (const std::optional<bool> answers = questions_.answers(window_, QStringLiteral("Печать")))
        printOut(withAnswers(*answers), documentPdfName(*answers));
}

void HandoutCommands::savePdf()
{
    if (busy_)
        return;
    if (const std::optional<bool> answers =
            questions_.answers(window_, QStringLiteral("Сохранить как PDF")))
        saveAsPdf(withAnswers(*answers), documentPdfName(*answers));
}

void HandoutCommands::worksheet()
{
    if (busy_)
        return;
    const std::optional<WorksheetChoice> choice = questions_.worksheet(window_, handouts_.curve);
    if (!choice)
        return;
    const Handout &handout = choice->allCurves ? handouts_.allCurves : handouts_.worksheet;
    const QString name =
        (choice->allCurves ? QStringLiteral("Кривые второго порядка") : handouts_.curve) +
        QStringLiteral(" — задачи.pdf");
    if (choice->print)
        printOut(handout, name);
    else
        saveAsPdf(handout, name);
}

void HandoutCommands::printOut(const Handout &handout, const QString &pdfName)
{
    // Without a printer the same handout and name go on to the PDF path, so the user is not asked
    // about answers again.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        if (questions_.offerPdf(window_))
            saveAsPdf(handout, pdfName);
        return;
    }
    // The printer's own paper; A4 where it names none.
    QPrinter printer(QPrinter::HighResolution);
    const QPageSize paper = QPrinterInfo(printer).defaultPageSize();
    printer.setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
    // The engine sends its pages as pictures of the printer's resolution: 300 dpi is sharp on
    // paper and keeps a page's picture to a few tens of megabytes.
    printer.setResolution(300);
    // Drops the four characters of ".pdf", which all names built here end with: "X — задачи.pdf"
    // is queued as "X — задачи".
    printer.setDocName(pdfName.chopped(4));
    bool failed = false;
    // Every repaint of the preview runs this again and overwrites failed, so the message below
    // reflects the last rendering.
    questions_.preview(window_, &printer, [this, &handout, &failed](QPrinter *target) {
        // The preview paints while its dialog waits; the pages come from the engine's loop.
        bool finished = false;
        QEventLoop loop;
        browser_->printHandout(handout, target, [&](bool printed) {
            failed = !printed;
            finished = true;
            loop.quit();
        });
        // The callback may have run already, inside printHandout. Its quit() would then have come
        // before exec() and had no effect, and the loop would wait forever.
        if (!finished)
            loop.exec();
    });
    if (failed)
        questions_.tell(window_, QStringLiteral("Не удалось подготовить документ к печати."));
}

void HandoutCommands::saveAsPdf(const Handout &handout, const QString &pdfName)
{
    const QString path = questions_.pdfFile(window_, proposedPath(pdfName));
    if (path.isEmpty())
        return;
    // Both are set before the request, because the callback undoes them and may come at once.
    busy_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    browser_->makeHandoutPdf(
        handout, pdfLayout(),
        [this, path, alive = std::weak_ptr<bool>(alive_)](const QByteArray &pdf) {
            // This comes before any use of a member: once the object is destroyed, its pointer
            // must not be touched, and its destructor has already restored the cursor.
            if (alive.expired())
                return;
            QGuiApplication::restoreOverrideCursor();
            busy_ = false;
            // An empty result means the PDF could not be made. It never reaches saveWhole, so an
            // existing file at the path is not replaced by an empty one.
            const QString failure =
                pdf.isEmpty() ? QStringLiteral("Не удалось подготовить документ к сохранению.")
                              : saveWhole(path, pdf);
            if (!failure.isEmpty())
                questions_.tell(window_, failure);
        });
}

} // namespace curves::print
