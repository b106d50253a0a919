// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserEnvironment.h"

#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <sys/statvfs.h>
#include <unistd.h>

namespace curves {

namespace {

// The handler the engine's configuration notices would otherwise reach; set once, before the
// application object exists, and read from whichever thread the engine logs on.
QtMessageHandler nextHandler = nullptr;

// What the engine says, on any run, about the configuration prepareBrowserEngine chose.
bool isConfigurationNotice(const QString &text)
{
    static const char *const notices[] = {
        "Qt WebEngine seems to be initialized from a plugin.", // no shared OpenGL context
        "No suitable graphics backend found",                  // no OpenGL integration
        "Sandboxing disabled by user.",                        // as root
    };
    return std::any_of(std::begin(notices), std::end(notices),
                       [&text](const char *notice) { return text.startsWith(notice); });
}

void passOnAllButConfigurationNotices(QtMsgType type, const QMessageLogContext &context,
                                      const QString &text)
{
    if (type == QtFatalMsg || !isConfigurationNotice(text))
        nextHandler(type, context, text);
}

// Room for a few pages' frames and the engine's own buffers; the documents are small.
constexpr unsigned long long neededSharedBytes = 32ull * 1024 * 1024;

bool canServe(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs info {};
    if (::access(path.constData(), W_OK | X_OK) != 0 || ::statvfs(path.constData(), &info) != 0)
        return false;
    const unsigned long long free = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return (info.f_flag & ST_RDONLY) == 0 && free >= neededSharedBytes;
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
    // The program draws nothing with OpenGL, and without Qt's integration of it no driver
    // (Mesa with its compiler, tens of MiB) is loaded for the engine either.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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

    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    if (nextHandler == nullptr)
        nextHandler = qInstallMessageHandler(passOnAllButConfigurationNotices);
}

SharedMemoryPlace sharedMemoryPlace(const QString &devShm, const QString &temporaryFolder)
{
    if (canServe(devShm))
        return SharedMemoryPlace::DevShm;
    if (canServe(temporaryFolder))
        return SharedMemoryPlace::TemporaryFolder;
    return SharedMemoryPlace::None;
}

void useSharedMemoryPlace(SharedMemoryPlace place)
{
    if (place == SharedMemoryPlace::TemporaryFolder)
        addChromiumFlag("--disable-dev-shm-usage");
}

} // namespace curves
