#include "BrowserEnvironment.h"
#include "Session.h"

#include "platform/Application.h"

int main(int argc, char *argv[])
{
    // The reference window's browser, loaded later as a module, draws without OpenGL; that
    // has to be settled before the application object exists.
    curves::prepareBrowserEngine();
    curves::platform::Application application(
        argc, argv, QStringLiteral("Кривые второго порядка. Законы физики иматематики."));
    Session session;
    return application.run(session.mainWindow());
}
