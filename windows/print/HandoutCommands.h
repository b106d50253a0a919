// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"
#include "HandoutQuestions.h"

#include <memory>

namespace curves::print {

// What a reference window hands out: its document, and worksheets of its curve or of all four.
struct Handouts {
    QString curve;     // the curve's name, as the document's heading has it
    Handout document;  // the window's document; its answers are asked for each time
    Handout worksheet; // the exercises of the window's curve
    Handout allCurves; // the exercises of the four curves
};

// The reference window's «Печать…», «Сохранить как PDF…» and «Лист задач…»: each asks what
// to make, then prints it after a preview or saves it as PDF (A4) where the user chooses.
// While a PDF is being made, the commands do nothing; printing is modal.
class HandoutCommands {
public:
    HandoutCommands(QWidget *window, Browser *browser, Handouts handouts,
                    Questions questions = windowQuestions());
    ~HandoutCommands();
    HandoutCommands(const HandoutCommands &) = delete;
    HandoutCommands &operator=(const HandoutCommands &) = delete;

    void print();
    void savePdf();
    void worksheet();

    // Whether a PDF is being made and saved now.
    bool busy() const { return busy_; }

private:
    void printOut(const Handout &handout, const QString &pdfName);
    void saveAsPdf(const Handout &handout, const QString &pdfName);
    Handout withAnswers(bool answers) const;
    QString documentPdfName(bool answers) const;

    QWidget *window_;
    Browser *browser_;
    Handouts handouts_;
    Questions questions_;
    bool busy_ = false;
    // Gone with the commands: a PDF that comes after the window has closed is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The page layout of the PDFs saved: A4, upright, with no margins of the engine's own (the
// pages keep their own).
QPageLayout pdfLayout();

} // namespace curves::print
