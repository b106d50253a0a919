// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineBrowser.h"

#include "DocumentFile.h"
#include "Error.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedLayout>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace curves {

WebEngineBrowser::WebEngineBrowser(QWebEnginePage *page, QWidget *parent)
    : Browser(parent), page_(page), layout_(new QStackedLayout(this)),
      view_(new QWebEngineView(this)), notice_(new QLabel(this))
{
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(view_);
    layout_->addWidget(notice_);
}

WebEngineBrowser::~WebEngineBrowser()
{
    // A browser that only showed a notice never took the page.
    if (page_ && showsPage_)
        page_->setHtml(QString());
}

void WebEngineBrowser::navigate(const QString &path)
{
    document_ = QFileInfo(path).absoluteFilePath();
    const QUrl url = QUrl::fromLocalFile(document_);
    if (path.isEmpty() || !url.isValid())
        throw Error("Cannot navigate to \"" + path.toStdString() + "\"");
    if (!isShowableDocument(document_)) {
        showNotice();
        // Reported once the caller's event loop runs, as a finished load would be.
        QMetaObject::invokeMethod(
            this, [this] { finished(false); }, Qt::QueuedConnection);
        return;
    }
    if (!showsPage_)
        takePage();
    layout_->setCurrentWidget(view_);
    page_->load(url);
}

void WebEngineBrowser::takePage()
{
    // The view does not own the page: when the window goes, the page stays for the next.
    view_->setPage(page_);
    showsPage_ = true;
    // The page is shared: the last window may have left it at another factor.
    page_->setZoomFactor(zoom_);
    QObject::connect(page_, &QWebEnginePage::loadFinished, this, &WebEngineBrowser::finished);
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        // The engine deletes the page soon; until then it must not be loaded again.
        page_ = nullptr;
        showNotice();
    });
}

void WebEngineBrowser::showNotice()
{
    notice_->setText(documentNotice(document_));
    layout_->setCurrentWidget(notice_);
}

void WebEngineBrowser::finished(bool ok)
{
    // The engine may take a newly loaded document back to its own size.
    if (page_ && showsPage_ && ok)
        page_->setZoomFactor(zoom_);
    if (loadFinished_)
        loadFinished_(ok);
}

void WebEngineBrowser::setZoom(double factor)
{
    zoom_ = factor;
    if (page_ && showsPage_)
        page_->setZoomFactor(factor);
}

QString WebEngineBrowser::title() const
{
    return page_ && showsPage_ && layout_->currentWidget() == view_ ? page_->title() : QString();
}

void WebEngineBrowser::setLoadFinishedHandler(std::function<void(bool ok)> handler)
{
    loadFinished_ = std::move(handler);
}

} // namespace curves
