#include "BrowserEnvironment.h"
#include "Session.h"

#include "platform/Application.h"

int main(int argc, char *argv[])
{
    // The reference window's browser, loaded later as a module, draws without OpenGL; that
    // has to be settled before the application object exists.
    curves::prepareBrowserEngine();
    // Window-system identity: the X11 class (WM_CLASS) and Wayland's app id name the desktop
    // entry, so docks and taskbars show its icon and name for the program's windows.
    QCoreApplication::setApplicationName(QStringLiteral(CURVES_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(CURVES_APP_ID));
    curves::platform::Application application(
        argc, argv, QStringLiteral("Кривые второго порядка. Законы физики иматематики."));
    Session session;
    return application.run(session.mainWindow());
}
