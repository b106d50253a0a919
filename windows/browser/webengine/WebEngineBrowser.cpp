#include "WebEngineBrowser.h"

#include "Error.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace curves {

WebEngineBrowser::WebEngineBrowser(QWebEngineProfile *profile, QWidget *parent)
    : Browser(parent), view_(new QWebEngineView(this))
{
    // The page is the view's child, so it goes before the profile, which outlives all windows.
    view_->setPage(new QWebEnginePage(profile, view_));
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    QObject::connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (loadFinished_)
            loadFinished_(ok);
    });
}

void WebEngineBrowser::navigate(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (path.isEmpty() || !url.isValid())
        throw Error("Cannot navigate to \"" + path.toStdString() + "\"");
    view_->load(url);
}

QString WebEngineBrowser::title() const
{
    return view_->page()->title();
}

void WebEngineBrowser::setLoadFinishedHandler(std::function<void(bool ok)> handler)
{
    loadFinished_ = std::move(handler);
}

} // namespace curves
