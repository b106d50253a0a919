#include "BrowserEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QtGlobal>

#include <unistd.h>

namespace curves {

void prepareBrowserEngine()
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The view is a Qt Quick scene; without OpenGL it needs Qt Quick's software renderer.
    qputenv("QT_QUICK_BACKEND", "software");

    const QByteArray noGpu("--disable-gpu");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(noGpu))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? noGpu : noGpu + ' ' + flags);

    // Qt WebEngine 6.4 logs the shared OpenGL context's format at start-up under this
    // category, enabled by default, and crashes when there is no such context.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace curves
