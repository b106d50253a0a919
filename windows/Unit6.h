// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BitBtn.h"
#include "platform/Form.h"

#include <QPlainTextEdit>

// The rules of use: plain text read from "1.txt" once at start-up. The one instance lives
// for the whole run; it is shown modelessly and hidden, not destroyed, when the user leaves it.
class TForm6 : public curves::platform::Form {
public:
    TForm6();

    // Sets the window's size and fills Memo1 from "1.txt" in the working directory.
    void FormCreate() override;
    void BitBtn1Click();

    QPlainTextEdit *const Memo1;
    curves::platform::BitBtn *const BitBtn1;
};
