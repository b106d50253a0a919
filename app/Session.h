// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "Unit6.h"

#include "MotionModels.h"
#include "platform/forms/ZoomFit.h"

#include <memory>

// Everything that lives for the whole run: the main window, the rules window, and the windows
// the menu opens. Created after the application object, in start-up order.
class Session {
public:
    // The reference window's browser comes from makeBrowser: the loaded browser module unless
    // told otherwise.
    explicit Session(TForm2::BrowserMaker makeBrowser = TForm2::loadedBrowser);

    TForm1 &mainWindow() { return *mainWindow_; }
    TForm6 &rulesWindow() { return *rulesWindow_; }

private:
    MenuWindows menuWindows();

    TForm2::BrowserMaker makeBrowser_;
    // The one motion state of the run, handed to the animation windows; it outlives them.
    curves::MotionModels models_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TForm6> rulesWindow_;
    // Every window of the run at the factor that fits the main window's screen, as it is now.
    curves::platform::ZoomFit zoomFit_;
};
