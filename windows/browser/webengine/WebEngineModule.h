// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BrowserModule.h"

#include <QObject>
#include <QPointer>

namespace curves {

class SharedEngine;

// The module's root object; it starts the engine with the first browser.
class WebEngineModule : public QObject, public BrowserModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CURVES_BROWSER_MODULE_IID)
    Q_INTERFACES(curves::BrowserModule)

public:
    Browser *makeBrowser(QWidget *parent) override;

private:
    QPointer<SharedEngine> engine_;
};

} // namespace curves
