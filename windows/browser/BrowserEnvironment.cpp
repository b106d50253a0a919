// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserEnvironment.h"

#include "HelperLocales.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLoggingCategory>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace curves {

namespace {

// The handler the engine's configuration notices would otherwise reach; set once, before the
// application object exists, and read from whichever thread the engine logs on.
QtMessageHandler nextHandler = nullptr;

// The engine's helper program installed with the browser module (EngineProcess.cpp), unless
// told otherwise or not installed: Qt's own is then used.
void useOwnEngineProcess()
{
    if (qEnvironmentVariableIsSet("QTWEBENGINEPROCESS_PATH"))
        return;
    // Before the application object exists: the program's folder from the system.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString helper = QDir::cleanPath(
        program + QStringLiteral("/" CURVES_HELPER_FROM_PROGRAM "/curves-engine-process"));
    if (QFileInfo(helper).isExecutable())
        qputenv("QTWEBENGINEPROCESS_PATH", QFile::encodeName(helper));
}

// What the engine says, on any run, about the configuration prepareBrowserEngine chose.
bool isConfigurationNotice(const QString &text)
{
    static const char *const kNotices[] = {
        "Qt WebEngine seems to be initialized from a plugin.", // no shared OpenGL context
        "No suitable graphics backend found",                  // no OpenGL integration
        "Sandboxing disabled by user.",                        // as root
    };
    return std::any_of(std::begin(kNotices), std::end(kNotices),
                       [&text](const char *notice) { return text.startsWith(notice); });
}

void passOnAllButConfigurationNotices(QtMsgType type, const QMessageLogContext &context,
                                      const QString &text)
{
    if (type == QtFatalMsg || !isConfigurationNotice(text))
        nextHandler(type, context, text);
}

// Room for a few pages' frames and the engine's own buffers; the documents are small.
constexpr unsigned long long kNeededSharedBytes = 32ull * 1024 * 1024;

bool canServe(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs info {};
    if (::access(path.constData(), W_OK | X_OK) != 0 || ::statvfs(path.constData(), &info) != 0)
        return false;
    const unsigned long long free = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return (info.f_flag & ST_RDONLY) == 0 && free >= kNeededSharedBytes;
}

// What the engine needs beyond what the program uses, with room to spare (about twice what it
// starts with); its page processes' allocators reserve their address space at start.
constexpr rlim_t kNeededFiles = 128;
constexpr rlim_t kNeededTasks = 64;
constexpr rlim_t kNeededAddressSpace = 64ull << 30;

// The processes and threads of this process's real user: what RLIMIT_NPROC counts.
rlim_t tasksOfThisUser()
{
    rlim_t tasks = 0;
    const QByteArray uid = QByteArray::number(getuid());
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile status(processes.next() + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        bool mine = false;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Uid:"))
                mine = line.mid(4).simplified().split(' ').value(0) == uid;
            else if (mine && line.startsWith("Threads:"))
                tasks += line.mid(8).trimmed().toULongLong();
        }
    }
    return tasks;
}

QString fileLimitShortfall()
{
    struct rlimit files {};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kNeededFiles)
        return {};
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < kNeededFiles)
        return QStringLiteral("The open-file limit (%1) is below the engine's %2")
            .arg(files.rlim_max)
            .arg(kNeededFiles);
    files.rlim_cur = kNeededFiles;
    setrlimit(RLIMIT_NOFILE, &files);
    return {};
}

QString taskLimitShortfall()
{
    struct rlimit tasks {};
    // The limit does not hold for root.
    if (geteuid() == 0 || getrlimit(RLIMIT_NPROC, &tasks) != 0 || tasks.rlim_cur == RLIM_INFINITY)
        return {};
    const rlim_t used = tasksOfThisUser();
    if (used + kNeededTasks <= tasks.rlim_cur)
        return {};
    return QStringLiteral("The user's process limit (%1, %2 in use) leaves less than the "
                          "engine's %3")
        .arg(tasks.rlim_cur)
        .arg(used)
        .arg(kNeededTasks);
}

QString addressSpaceShortfall()
{
    struct rlimit space {};
    if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY ||
        space.rlim_cur >= kNeededAddressSpace)
        return {};
    return QStringLiteral("The address-space limit (%1 MiB) is below the engine's %2 MiB")
        .arg(space.rlim_cur >> 20)
        .arg(kNeededAddressSpace >> 20);
}

} // namespace

QString engineResourcesShortfall()
{
    for (QString (*check)() : {fileLimitShortfall, taskLimitShortfall, addressSpaceShortfall})
        if (QString shortfall = check(); !shortfall.isEmpty())
            return shortfall;
    return {};
}

void addChromiumFlag(const QByteArray &flag)
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(flag))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flag + ' ' + flags);
}

void prepareBrowserEngine()
{
    useOwnEngineProcess();
    // The program draws nothing with OpenGL, and without Qt's integration of it no driver
    // (with its shader compiler) is loaded for the engine either.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The view is a Qt Quick scene; without OpenGL it needs Qt Quick's software renderer.
    qputenv("QT_QUICK_BACKEND", "software");

    addChromiumFlag("--disable-gpu");
    // Chromium keeps a second zygote for helper processes that run without a sandbox; the
    // documents need none (the network service runs in the program itself), and an idle zygote
    // still holds memory. Such a helper, if ever wanted, is started directly instead.
    addChromiumFlag("--no-unsandboxed-zygote");
    // Each page process would copy the script engine's built-in code beside its
    // heap, for shorter calls into it; the documents run no scripts, and the code runs as well
    // from the library's own pages.
    addChromiumFlag("--js-flags=--no-short-builtin-calls");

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
        removeEmptyHelperLocalesFolder();
        qAddPostRoutine(removeEmptyHelperLocalesFolder);
    }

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
