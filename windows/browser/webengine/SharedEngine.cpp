// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedEngine.h"

#include "DocumentCopy.h"
#include "EngineWatchdog.h"
#include "HelperLocales.h"
#include "LinkingTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <chrono>
#include <csignal>
#include <malloc.h>
#include <unistd.h>

namespace curves {

namespace {

const QString kEngineName = QStringLiteral("curves-shared-browser-engine");

// Qt runs post routines last-added first, before the application object's children go: this
// one, added after the engine registered its own, deletes the page and profile while the engine
// still runs, as it requires.
void deleteSharedEngine()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        delete application->findChild<QObject *>(kEngineName, Qt::FindDirectChildrenOnly);
}

class LocalRequestsOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!SharedEngine::allows(info.requestUrl()))
            info.block(true);
    }
};

// A refused request would replace the document with an empty page; a refused navigation
// leaves the document as it is.
class LocalNavigationsOnly : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return SharedEngine::allows(url);
    }
};

// Long enough for a renderer to end by itself, which it does in well under a second; killed
// while it still works, it could leave a shared-memory file behind.
constexpr std::chrono::seconds kRetiredProcessGrace{5};

// Far longer than any call the engine makes on the main thread takes, its start under the
// sanitizers included; well within the load's bound, so that a wedged opening still ends in
// the notice in time.
constexpr std::chrono::seconds kMainThreadBound{3};

// By then the engine has let go of what served the page, its renderer's channel among it.
constexpr std::chrono::milliseconds kHeapTrimDelay{500};

bool isRenderer(qint64 pid)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return commandLine.open(QIODevice::ReadOnly) &&
           commandLine.readAll().contains("--type=renderer");
}

} // namespace

SharedEngine::SharedEngine(QObject *parent) : QObject(parent), profile_(new QWebEngineProfile)
{
    // Off the record (no storage name): cache, cookies and storage stay in memory.
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    profile_->setUrlRequestInterceptor(new LocalRequestsOnly(profile_));

    // The documents are static pages: no scripts, plug-ins or site icons.
    QWebEngineSettings *settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

    new EngineWatchdog(this, kMainThreadBound);
    makePage();
    // The engine has loaded its libraries by now.
    releaseLinkingTables();
    setObjectName(kEngineName);
    qAddPostRoutine(deleteSharedEngine);
}

bool SharedEngine::allows(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("file") || scheme == QLatin1String("data");
}

void SharedEngine::makePage()
{
    page_ = new LocalNavigationsOnly(profile_);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, &SharedEngine::replacePage);
}

void SharedEngine::replacePage()
{
    page_->disconnect(this);
    page_->deleteLater();
    makePage();
}

void SharedEngine::replaceHungPage()
{
    const qint64 renderer = page_->renderProcessPid();
    replacePage();
    killRenderer(renderer);
}

void SharedEngine::pageDiscarded(qint64 renderer)
{
    // The heap keeps the page's freed memory for later allocations, which after a closing are
    // few, so without this it grows with every opening.
    QTimer::singleShot(kHeapTrimDelay, this, [] { malloc_trim(0); });
    if (renderer <= 0)
        return;
    retired_.push_back(renderer);
    QTimer::singleShot(kRetiredProcessGrace, this, &SharedEngine::endRetiredProcesses);
}

void SharedEngine::endRetiredProcesses()
{
    for (const qint64 pid : retired_)
        killRenderer(pid);
    retired_.clear();
}

// Only a renderer that serves no page: the number may since have gone to another process, or
// the renderer to the page in use.
void SharedEngine::killRenderer(qint64 pid) const
{
    if (pid > 0 && pid != page_->renderProcessPid() && isRenderer(pid))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

QUrl SharedEngine::holdDocument(const QString &fileName, const QByteArray &bytes)
{
    releaseDocument();
    // The temporary folder, or where the engine keeps its shared memory when that folder is
    // full or read-only.
    for (const QString &place : {usableTemporaryFolder(), QStringLiteral("/dev/shm")}) {
        if ((heldDocument_ = writePrivateCopy(place, {fileName, bytes})))
            return QUrl::fromLocalFile(heldDocument_->filePath(fileName));
    }
    return {};
}

void SharedEngine::loadEnded()
{
    if (geteuid() == 0)
        removeEmptyHelperLocalesFolder();
}

void SharedEngine::releaseDocument()
{
    heldDocument_.reset();
}

SharedEngine::~SharedEngine()
{
    endRetiredProcesses();
    // The engine wants every page gone before its profile.
    delete page_;
    delete profile_;
}

} // namespace curves
