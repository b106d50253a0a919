// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/BitBtn.h"
#include "platform/forms/Form.h"

#include <QPlainTextEdit>

#include <optional>

// The rules of use: plain text read from "1.txt" once at start-up. The one instance lives
// for the whole run; it is shown modelessly and hidden, not destroyed, when the user leaves it.
// The box takes the text when the window is first shown: laying it out at start-up would
// hold up the main window for a text nobody sees yet.
class TForm6 : public curves::platform::Form {
public:
    TForm6();

    // Sets the window's size and reads "1.txt" in the working directory for Memo1.
    void FormCreate() override;
    void BitBtn1Click();

    QPlainTextEdit *const Memo1;
    curves::platform::BitBtn *const BitBtn1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What FormCreate read, until the box has it.
    std::optional<QString> rules_;
};
