// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineBrowser.h"

#include "DocumentFile.h"
#include "Error.h"
#include "HandoutPages.h"
#include "SharedEngine.h"

#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QStackedLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <chrono>

namespace curves {

namespace {

// Many times what a document takes to load, the engine's start at the first opening included,
// even under the sanitizers: a load that has not ended by then never will (its page process
// hangs, or none can be started).
constexpr std::chrono::seconds kLoadBound{8};

} // namespace

WebEngineBrowser::WebEngineBrowser(SharedEngine *engine, QWidget *parent)
    : Browser(parent), engine_(engine), page_(engine->page()), layout_(new QStackedLayout(this)),
      view_(new QWebEngineView(this)), notice_(new QLabel(this))
{
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Named for a screen reader before it has a text, which it then reads as the description.
    notice_->setAccessibleName(QStringLiteral("Сообщение о документе"));
    // Selectable text takes the focus on a click; hidden behind the page, it must take none.
    QObject::connect(layout_, &QStackedLayout::currentChanged, notice_, [this](int index) {
        notice_->setFocusPolicy(layout_->widget(index) == notice_ ? Qt::ClickFocus : Qt::NoFocus);
    });
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(view_);
    layout_->addWidget(notice_);
    loadBound_.setSingleShot(true);
    loadBound_.setInterval(kLoadBound);
    QObject::connect(&loadBound_, &QTimer::timeout, this, [this] {
        // The page is of no more use, nor is its process, which a fresh page might be given
        // again: the next window gets a fresh one of each.
        if (page_ && showsPage_)
            engine_->replaceHungPage();
        page_ = nullptr;
        endLoad(false);
    });
}

WebEngineBrowser::~WebEngineBrowser()
{
    if (engine_)
        engine_->releaseDocument();
    // A browser that only showed a notice never took the page. A discarded page keeps no
    // renderer process, and only a hidden page can be discarded.
    if (page_ && showsPage_) {
        const qint64 renderer = page_->renderProcessPid();
        page_->setVisible(false);
        page_->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        if (engine_)
            engine_->pageDiscarded(renderer);
    }
}

void WebEngineBrowser::navigate(const QString &path)
{
    document_ = QFileInfo(path).absoluteFilePath();
    if (path.isEmpty() || !QUrl::fromLocalFile(document_).isValid())
        throw Error("Cannot navigate to \"" + path.toStdString() + "\"");
    const std::optional<QByteArray> bytes = readShowableDocument(document_);
    const QUrl copy =
        bytes && page_ ? engine_->holdDocument(QFileInfo(document_).fileName(), *bytes) : QUrl();
    if (copy.isEmpty()) {
        showNotice();
        // Reported once the caller's event loop runs, as a finished load would be.
        QMetaObject::invokeMethod(
            this, [this] { report(false); }, Qt::QueuedConnection);
        return;
    }
    if (!showsPage_)
        takePage();
    layout_->setCurrentWidget(view_);
    if (page_->lifecycleState() != QWebEnginePage::LifecycleState::Active)
        page_->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    loading_ = copy;
    loadBound_.start();
    page_->load(copy);
}

void WebEngineBrowser::takePage()
{
    // The view does not own the page: when the window goes, the page stays for the next.
    view_->setPage(page_);
    showsPage_ = true;
    // The page is shared: the last window may have left it at another factor.
    page_->setZoomFactor(zoom_);
    QObject::connect(page_, &QWebEnginePage::loadingChanged, this,
                     &WebEngineBrowser::loadingChanged);
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        // The engine deletes the page soon; until then it must not be loaded again.
        page_ = nullptr;
        showNotice();
        endLoad(false);
    });
}

void WebEngineBrowser::loadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.url() != loading_ || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus || info.isErrorPage()) {
        endLoad(false);
        return;
    }
    // A damaged archive loads as an empty page.
    page_->toPlainText(
        [browser = QPointer<WebEngineBrowser>(this), url = info.url()](const QString &text) {
            if (browser && browser->loading_ == url)
                browser->endLoad(!text.trimmed().isEmpty());
        });
}

void WebEngineBrowser::showNotice()
{
    notice_->setText(documentNotice(document_));
    notice_->setAccessibleDescription(notice_->text());
    layout_->setCurrentWidget(notice_);
}

void WebEngineBrowser::endLoad(bool ok)
{
    if (loading_.isEmpty())
        return;
    // Whatever the outcome, the engine is done with the copy.
    loading_.clear();
    loadBound_.stop();
    engine_->releaseDocument();
    engine_->loadEnded();
    if (!ok)
        showNotice();
    report(ok);
}

void WebEngineBrowser::report(bool ok)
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

HandoutPages &WebEngineBrowser::handoutPages()
{
    if (!handoutPages_)
        handoutPages_ = std::make_unique<HandoutPages>(engine_, this);
    return *handoutPages_;
}

void WebEngineBrowser::makeHandoutPdf(const Handout &handout, const QPageLayout &layout,
                                      std::function<void(const QByteArray &)> done)
{
    if (!engine_) {
        QMetaObject::invokeMethod(
            this, [done] { done({}); }, Qt::QueuedConnection);
        return;
    }
    HandoutPages &pages = handoutPages();
    pages.prepare(handout, layout, [&pages, layout, done](bool ready) {
        if (!ready) {
            done({});
            return;
        }
        pages.view()->page()->printToPdf([done](const QByteArray &pdf) { done(pdf); }, layout);
    });
}

void WebEngineBrowser::printHandout(const Handout &handout, QPrinter *printer,
                                    std::function<void(bool)> done)
{
    if (!engine_) {
        QMetaObject::invokeMethod(
            this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    HandoutPages &pages = handoutPages();
    pages.prepare(handout, printer->pageLayout(), [&pages, printer, done](bool ready) {
        if (!ready) {
            done(false);
            return;
        }
        QWebEngineView *view = pages.view();
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(view, &QWebEngineView::printFinished, view,
                                 [once, done](bool printed) {
                                     QObject::disconnect(*once);
                                     done(printed);
                                 });
        view->print(printer);
    });
}

} // namespace curves
