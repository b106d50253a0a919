#include "WebEngineModule.h"

#include "LocalFilesOnly.h"
#include "WebEngineBrowser.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace curves {

Browser *WebEngineModule::makeBrowser(QWidget *parent)
{
    return new WebEngineBrowser(profile(), parent);
}

QWebEngineProfile *WebEngineModule::profile()
{
    if (profile_ != nullptr)
        return profile_;
    // Owned by the application object, which Qt tears down in the order the engine expects;
    // the module's root object may be destroyed later than that.
    profile_ = new QWebEngineProfile(QCoreApplication::instance());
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
    return profile_;
}

} // namespace curves
