#include "BrowserEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QtGlobal>

#include <unistd.h>

namespace curves {

void addChromiumFlag(const QByteArray &flag)
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(flag))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flag + ' ' + flags);
}

void prepareBrowserEngine()
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The view is a Qt Quick scene; without OpenGL it needs Qt Quick's software renderer.
    qputenv("QT_QUICK_BACKEND", "software");

    addChromiumFlag("--disable-gpu");

    // Qt WebEngine 6.4 logs the shared OpenGL context's format at start-up under this
    // category, enabled by default, and crashes when there is no such context.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace curves

#ifdef __SANITIZE_ADDRESS__
// In a sanitizer build, the process that hosts the engine would fail at exit on Qt WebEngine
// 6.4's own faults, not the program's: it frees an 88-byte object through a 24-byte type when a
// page goes (in ~WebContentsAdapter), and it, fontconfig and the D-Bus library (Qt's session bus
// connection on a desktop) keep objects until exit. Only those are let pass; every other
// check, and leaks from any other code, still fail the run.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
