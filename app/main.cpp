#include "Session.h"

#include "platform/Application.h"

int main(int argc, char *argv[])
{
    // The reference window's browser, loaded later as a module, shares OpenGL contexts; Qt
    // needs to know before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    curves::platform::Application application(
        argc, argv, QStringLiteral("Кривые второго порядка. Законы физики иматематики."));
    Session session;
    return application.run(session.mainWindow());
}
