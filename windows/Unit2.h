// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"
#include "HandoutCommands.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Image.h"
#include "platform/forms/Form.h"

#include <QPushButton>

#include <functional>
#include <memory>

// "Математическая справка": the document on one second-order curve in the embedded browser,
// and the curve's diagram beside it. Opened modally from the main window's reference menu.
class TForm2 : public curves::platform::Form {
public:
    // Makes the window's browser, owned by the given parent; the program's loads the module.
    using BrowserMaker = std::function<curves::Browser *(QWidget *parent)>;
    // The program's browser: the engine's, from the browser module loaded on first use.
    static curves::Browser *loadedBrowser(QWidget *parent);

    // referenceCurve is the main window's choice: 1 circle, 2 ellipse, 3 parabola, 4 hyperbola.
    // The handouts ask their questions through `questions`: the window's dialogs unless told.
    explicit TForm2(int referenceCurve, const BrowserMaker &makeBrowser = loadedBrowser,
                    curves::print::Questions questions = curves::print::windowQuestions());

    // Shows the chosen curve's document and diagram; any other choice leaves both empty.
    void FormCreate() override;
    void BitBtn1Click();

    curves::Browser *const WebBrowser1;
    curves::platform::Image *const Image1;
    curves::platform::Image *const Image2;
    curves::platform::Image *const Image3;
    curves::platform::Image *const Image4;
    curves::platform::BitBtn *const BitBtn1;
    // Beside "Назад": the document printed or saved as PDF, and the worksheet.
    QPushButton *const PrintButton;
    QPushButton *const PdfButton;
    QPushButton *const WorksheetButton;

protected:
    // The document follows the window's factor through the browser's own zoom.
    void zoomedTo(double factor) override;
    // Ctrl+P prints, Ctrl+S saves as PDF, by their keys in any layout.
    bool controlKey(const QKeyEvent &event) override;

private:
    const int referenceCurve_;
    // None for a choice that names no curve.
    std::unique_ptr<curves::print::HandoutCommands> handouts_;
};
