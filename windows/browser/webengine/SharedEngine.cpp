#include "SharedEngine.h"

#include "LocalFilesOnly.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace curves {

SharedEngine::SharedEngine(QObject *parent)
    : QObject(parent), profile_(new QWebEngineProfile), page_(nullptr)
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

    page_ = new QWebEnginePage(profile_);
}

SharedEngine::~SharedEngine()
{
    // The engine wants every page gone before its profile.
    delete page_;
    delete profile_;
}

} // namespace curves
