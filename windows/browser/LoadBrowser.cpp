// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadBrowser.h"

#include "BrowserEnvironment.h"
#include "BrowserModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPluginLoader>
#include <QVBoxLayout>

namespace curves {

namespace {

class NoticeBrowser : public Browser {
public:
    NoticeBrowser(QWidget *parent, const QString &reason) : Browser(parent)
    {
        auto *notice = new QLabel(browserMissingNotice(), this);
        notice->setAlignment(Qt::AlignCenter);
        notice->setToolTip(reason);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(notice);
    }

    void navigate(const QString &) override {}
    QString title() const override { return {}; }
    void setLoadFinishedHandler(std::function<void(bool)>) override {}
    // The notice is in the window's font, which follows the factor already.
    void setZoom(double) override {}
};

// What keeps the engine from starting now, or nothing; with nothing, the engine's shared memory
// is chosen. Asked only until the engine is loaded: it starts once in a process, with the
// memory chosen then, and once it runs its own threads and files count against the limits.
// Until then each opening looks again, as the user may have freed what was short.
QString engineStartObstacle()
{
    if (QString shortfall = engineResourcesShortfall(); !shortfall.isEmpty())
        return shortfall;
    const SharedMemoryPlace memory =
        sharedMemoryPlace(QStringLiteral("/dev/shm"), QDir::tempPath());
    if (memory == SharedMemoryPlace::None)
        return QStringLiteral("No shared memory for the engine");
    useSharedMemoryPlace(memory);
    return {};
}

} // namespace

QString browserModulePath()
{
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" CURVES_MODULE_FROM_PROGRAM "/curves_webengine");
}

QString browserMissingNotice()
{
    return QStringLiteral("Справка недоступна: не удалось загрузить модуль браузера.");
}

Browser *loadBrowser(QWidget *parent, const QString &modulePath)
{
    // A loaded plugin stays loaded when its loader goes: Qt keeps one instance per file and
    // hands it to every later loader of the same path, so nothing here needs to outlive a call.
    QPluginLoader loader(modulePath);
    if (!loader.isLoaded()) {
        if (const QString obstacle = engineStartObstacle(); !obstacle.isEmpty())
            return new NoticeBrowser(parent, obstacle);
    }
    auto *module = qobject_cast<BrowserModule *>(loader.instance());
    if (module == nullptr)
        return new NoticeBrowser(parent, loader.errorString());
    return module->makeBrowser(parent);
}

} // namespace curves
