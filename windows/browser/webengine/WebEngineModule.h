#pragma once

#include "BrowserModule.h"

#include <QObject>
#include <QPointer>

class QWebEngineProfile;

namespace curves {

// The module's root object. Its profile is made with the first browser: off the record, so
// cache, cookies and storage stay in memory, and local files only.
class WebEngineModule : public QObject, public BrowserModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CURVES_BROWSER_MODULE_IID)
    Q_INTERFACES(curves::BrowserModule)

public:
    Browser *makeBrowser(QWidget *parent) override;

private:
    QWebEngineProfile *profile();

    QPointer<QWebEngineProfile> profile_;
};

} // namespace curves
