// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HandoutQuestions.h"

#include <QDir>
#include <QPrinter>
#include <QStringList>

#include <gtest/gtest.h>

// The user's answers to the handouts' questions, given in advance, and what they were told.
struct ScriptedAnswers {
    std::optional<bool> answers = true;
    std::optional<curves::print::WorksheetChoice> worksheet;
    QString pdfPath;                // empty: the file dialog is cancelled
    bool takesPdf = false;          // with no printer
    bool printsFromPreview = false; // the preview's print button is pressed
    QStringList offers;             // the printer-less offers made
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
        if (answers.printsFromPreview)
            paint(printer);
    };
    questions.tell = [&answers](QWidget *, const QString &message) { answers.told << message; };
    return questions;
}

// Tests that open the reference window in the folder of the shipped documents.
class InAssetsFolder {
protected:
    InAssetsFolder() : start_(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(QStringLiteral(CURVES_ASSETS_DIR)));
    }
    ~InAssetsFolder() { QDir::setCurrent(start_); }
    InAssetsFolder(const InAssetsFolder &) = delete;
    InAssetsFolder &operator=(const InAssetsFolder &) = delete;

private:
    QString start_;
};
