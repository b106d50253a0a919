// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace curves::print {

// How a worksheet is to be made: of the window's curve or of all four, printed or saved.
struct WorksheetChoice {
    bool allCurves = false;
    bool print = false;
};

// What the user is asked on the way to paper or a file. The window's own dialogs by default
// (windowQuestions); the tests answer in their place.
struct Questions {
    // «С ответами» (true) or «Без ответов» (false); nothing when cancelled.
    std::function<std::optional<bool>(QWidget *window, const QString &title)> answers;
    // The worksheet's curves and way out; nothing when cancelled.
    std::function<std::optional<WorksheetChoice>(QWidget *window, const QString &curve)> worksheet;
    // The PDF's path, starting from the proposed one; empty when cancelled.
    std::function<QString(QWidget *window, const QString &proposed)> pdfFile;
    // With no printer installed: whether to save a PDF instead.
    std::function<bool(QWidget *window)> offerPdf;
    // Shows what `paint` puts on the printer's pages and prints it if the user asks to.
    std::function<void(QWidget *window, QPrinter *printer,
                       const std::function<void(QPrinter *)> &paint)>
        preview;
    // A failure, told in a message box.
    std::function<void(QWidget *window, const QString &message)> tell;
};

Questions windowQuestions();

} // namespace curves::print
