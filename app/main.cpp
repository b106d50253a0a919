// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserEnvironment.h"
#include "CommandLine.h"
#include "DataFolder.h"
#include "RuntimeFolder.h"
#include "RussianTexts.h"
#include "Session.h"
#include "SignalQuit.h"
#include "WindowSystemStart.h"

#include "platform/application/Application.h"
#include "platform/application/BoundedEnd.h"
#include "platform/controls/Look.h"

#include <memory>

int main(int argc, char *argv[])
{
    if (const auto status = curves::checkCommandLine(argc, argv))
        return *status;
    // The reference window's browser, loaded later as a module, draws in software; that has
    // to be settled before the application object exists.
    curves::prepareBrowserEngine();
    const curves::PrivateRuntimeFolder runtimeFolder;
    // Window-system identity: the X11 class (WM_CLASS) and Wayland's app id name the desktop
    // entry, so docks and taskbars show its icon and name for the program's windows.
    QCoreApplication::setApplicationName(QStringLiteral(CURVES_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(CURVES_APP_ID));
    std::unique_ptr<curves::platform::Application> application;
    {
        const curves::WindowSystemStart start(argc, argv);
        // Takes Qt's own options out of argc and argv.
        application = std::make_unique<curves::platform::Application>(
            argc, argv, QStringLiteral("Кривые второго порядка. Законы физики и математики."));
    }
    if (const auto status = curves::rejectLeftArguments(argc, argv))
        return *status;
    curves::platform::nameApplicationFontFamily();
    curves::useRussianTexts(*application);
    curves::enterDataFolder(QCoreApplication::applicationDirPath());
    const curves::SignalQuit signalQuit;
    Session session;
    const int status = signalQuit.run([&] { return application->run(session.mainWindow()); });
    // What is left is teardown, which takes well under a second.
    curves::platform::endProcessAfter(std::chrono::seconds(5), status);
    return status;
}
