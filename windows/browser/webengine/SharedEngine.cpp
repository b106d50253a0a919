// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedEngine.h"

#include "LocalFilesOnly.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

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

} // namespace

SharedEngine::SharedEngine(QObject *parent) : QObject(parent), profile_(new QWebEngineProfile)
{
    // Off the record (no storage name): cache, cookies and storage stay in memory.
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    profile_->setUrlRequestInterceptor(new LocalFilesOnly(profile_));

    // The documents are static pages: no scripts, plug-ins or site icons.
    QWebEngineSettings *settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

    makePage();
    setObjectName(kEngineName);
    qAddPostRoutine(deleteSharedEngine);
}

void SharedEngine::makePage()
{
    page_ = new QWebEnginePage(profile_);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        page_->deleteLater();
        makePage();
    });
}

SharedEngine::~SharedEngine()
{
    // The engine wants every page gone before its profile.
    delete page_;
    delete profile_;
}

} // namespace curves
