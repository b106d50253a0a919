// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit1.h"
#include "Unit6.h"

#include "MotionModels.h"

#include <memory>

// Everything that lives for the whole run: the main window, the rules window, and the windows
// the menu opens. Created after the application object, in start-up order.
class Session {
public:
    Session();

    TForm1 &mainWindow() { return *mainWindow_; }
    TForm6 &rulesWindow() { return *rulesWindow_; }

private:
    MenuWindows menuWindows();

    // The one motion state of the run, handed to the animation windows; it outlives them.
    curves::MotionModels models_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TForm6> rulesWindow_;
};
