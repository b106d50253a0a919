// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QtGlobal>

#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#endif

// Qt's own setter of the shared context, which QGuiApplication calls at start-up for
// Qt::AA_ShareOpenGLContexts; exported by Qt GUI, declared in no public header.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace curves {

namespace {

#ifdef __SANITIZE_ADDRESS__
// Mesa's driver is unloaded when the display closes, before the leak check at exit, and its
// one-time allocations would then count as leaks; kept loaded, they are still referenced.
void keepOpenGLDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            if (std::strstr(info->dlpi_name, "_dri.so") != nullptr)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif

// Qt runs post routines last-added first: this one, added before the engine is loaded, runs
// after the engine has stopped using the context.
// As root the engine runs without its sandbox, and its helper processes, looking for their
// translations before Qt has told them where they are installed, make an empty "locales"
// folder beside the helper program (Chromium's own default). They find the installed ones
// all the same; the folder, which no package owns, goes when the program ends.
QString helperLocalesFolder()
{
    const QByteArray helper = qgetenv("QTWEBENGINEPROCESS_PATH");
    const QString folder = helper.isEmpty()
                               ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
                               : QFileInfo(QString::fromLocal8Bit(helper)).absolutePath();
    return folder + QStringLiteral("/locales");
}

void removeHelperLocalesFolder()
{
    QDir().rmdir(helperLocalesFolder());
}

void deleteSharedOpenGL()
{
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

} // namespace

void addChromiumFlag(const QByteArray &flag)
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(flag))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flag + ' ' + flags);
}

void prepareBrowserEngine()
{
    // The view is a Qt Quick scene; without OpenGL it needs Qt Quick's software renderer.
    qputenv("QT_QUICK_BACKEND", "software");

    addChromiumFlag("--disable-gpu");

    // With this set, the engine builds its accessibility tree (what a screen reader reads of a
    // document) whenever Qt's accessibility is active, from the first page or from the moment
    // a screen reader starts; without, documents are empty to assistive technology.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");

    // Qt WebEngine 6.4 logs the shared OpenGL context's format at start-up under this
    // category, enabled by default, and crashes when there is no such context.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (!QFileInfo::exists(helperLocalesFolder()))
            qAddPostRoutine(removeHelperLocalesFolder);
    }
}

void shareOpenGLWithBrowserEngine()
{
    if (QOpenGLContext::globalShareContext() != nullptr)
        return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(deleteSharedOpenGL);
#ifdef __SANITIZE_ADDRESS__
    keepOpenGLDriverLoaded();
#endif
}

} // namespace curves
