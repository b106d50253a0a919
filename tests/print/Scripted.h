// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HandoutQuestions.h"

#include <QPrinter>
#include <QStringList>

// The user's answers to the handouts' questions, given in advance, and what they were told.
struct ScriptedAnswers {
    std::optional<bool> answers = true;
    std::optional<curves::print::WorksheetChoice> worksheet;
    QString pdfPath;       // empty: the file dialog is cancelled
    bool takesPdf = false; // with no printer
    QString printerName;   // the preview prints on this printer, if set
    QStringList offers;    // the printer-less offers made
    QStringList told;
};

// Questions answered from `answers`, which must outlive them.
inline curves::print::Questions scripted(ScriptedAnswers &answers)
{
    curves::print::Questions questions;
    questions.answers = [&answers](QWidget *, const QString &) { return answers.answers; };
    questions.worksheet = [&answers](QWidget *, const QString &) { return answers.worksheet; };
    questions.pdfFile = [&answers](QWidget *, const QString &) { return answers.pdfPath; };
    questions.offerPdf = [&answers](QWidget *) {
        answers.offers << QStringLiteral("pdf");
        return answers.takesPdf;
    };
    questions.preview = [&answers](QWidget *, QPrinter *printer,
                                   const std::function<void(QPrinter *)> &paint) {
        if (!answers.printerName.isEmpty()) {
            printer->setPrinterName(answers.printerName);
            paint(printer);
        }
    };
    questions.tell = [&answers](QWidget *, const QString &message) { answers.told << message; };
    return questions;
}
