#include "WebEngineModule.h"

#include "SharedEngine.h"
#include "WebEngineBrowser.h"

#include <QCoreApplication>

namespace curves {

Browser *WebEngineModule::makeBrowser(QWidget *parent)
{
    // Owned by the application object, which Qt tears down while the engine still runs; the
    // module's root object may be destroyed later than that.
    if (engine_ == nullptr)
        engine_ = new SharedEngine(QCoreApplication::instance());
    return new WebEngineBrowser(engine_->page(), parent);
}

} // namespace curves
