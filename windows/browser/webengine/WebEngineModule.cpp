// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineModule.h"

#include "SharedEngine.h"
#include "WebEngineBrowser.h"

#include <QCoreApplication>

namespace curves {

Browser *WebEngineModule::makeBrowser(QWidget *parent)
{
    // A child of the application object, deleted at its teardown before the engine stops (see
    // SharedEngine.cpp); the module's root object may outlive the engine.
    if (engine_ == nullptr)
        engine_ = new SharedEngine(QCoreApplication::instance());
    return new WebEngineBrowser(engine_, parent);
}

} // namespace curves
