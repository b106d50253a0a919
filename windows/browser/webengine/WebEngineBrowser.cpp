#include "WebEngineBrowser.h"

#include "Error.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace curves {

WebEngineBrowser::WebEngineBrowser(QWebEnginePage *page, QWidget *parent)
    : Browser(parent), page_(page), view_(new QWebEngineView(this))
{
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

WebEngineBrowser::~WebEngineBrowser()
{
    if (showsPage_)
        page_->setHtml(QString());
}

void WebEngineBrowser::navigate(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (path.isEmpty() || !url.isValid())
        throw Error("Cannot navigate to \"" + path.toStdString() + "\"");
    if (!showsPage_) {
        // The view does not own the page: when the window goes, the page stays for the next.
        view_->setPage(page_);
        QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            if (loadFinished_)
                loadFinished_(ok);
        });
        showsPage_ = true;
    }
    page_->load(url);
}

QString WebEngineBrowser::title() const
{
    return showsPage_ ? page_->title() : QString();
}

void WebEngineBrowser::setLoadFinishedHandler(std::function<void(bool ok)> handler)
{
    loadFinished_ = std::move(handler);
}

} // namespace curves
