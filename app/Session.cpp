// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "launch/LaunchWindow.h"

#include <utility>

using namespace curves::platform;

Session::Session(TForm2::BrowserMaker makeBrowser)
    : makeBrowser_(std::move(makeBrowser)), mainWindow_(createForm<TForm1>(menuWindows())),
      // Reads "1.txt"; a failure is reported here, before the main window is on screen.
      rulesWindow_(createForm<TForm6>()), zoomFit_(*mainWindow_, Application::instance().zoom())
{
    // A run starts at the fit, whatever the zoom keys chose in a run before (in the tests).
    Application::instance().zoom().setFit(zoomFit_.fitting());
}

MenuWindows Session::menuWindows()
{
    MenuWindows windows;
    windows.reference = [this](TForm1 &main) {
        return createForm<TForm2>(main.referenceCurve, makeBrowser_);
    };
    windows.demonstration = [this](TForm1 &main) -> std::unique_ptr<Form> {
        return createForm<TForm3>(models_.demo(), main.demoLaw);
    };
    windows.experiment = [this](TForm1 &) -> std::unique_ptr<Form> {
        return createForm<TForm4>(models_.experiment());
    };
    windows.transformation = [this](TForm1 &) -> std::unique_ptr<Form> {
        return createForm<TForm5>(models_.transform());
    };
    windows.launch = [this](TForm1 &) -> std::unique_ptr<Form> {
        return createForm<LaunchWindow>(models_.launch(), [this](int curve, Form &owner) {
            const auto reference = createForm<TForm2>(curve, makeBrowser_);
            reference->setOwner(owner);
            reference->showModal();
        });
    };
    windows.rules = [this]() -> Form & { return *rulesWindow_; };
    return windows;
}
