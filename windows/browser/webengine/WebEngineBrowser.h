// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

class QLabel;
class QStackedLayout;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineView;

namespace curves {

class HandoutPages;
class SharedEngine;

// The browser drawn by Qt WebEngine. It shows the engine's one page, taken over on the first
// navigation; until then the view has no page and shows nothing. A browser that goes puts the
// page into the discarded state: its renderer process ends, and the next window's navigation
// brings it back. One browser shows the page at a time, as only one reference window is open
// at a time.
//
// A document that cannot be shown gives way to a notice naming the document and its folder:
// one that is not a whole web archive, one that the engine fails to load or loads as an empty
// page, one that does not load within a few seconds (its page process hangs, or none can be
// started), and one whose page process ends while it is on screen (killed, crashed, out of
// memory). The engine reads a private copy of the bytes that were checked.
class WebEngineBrowser : public Browser {
public:
    WebEngineBrowser(SharedEngine *engine, QWidget *parent);
    ~WebEngineBrowser() override;

    void navigate(const QString &path) override;
    QString title() const override;
    void setLoadFinishedHandler(std::function<void(bool ok)> handler) override;
    void setZoom(double factor) override;
    void makeHandoutPdf(const Handout &handout, const QPageLayout &layout,
                        std::function<void(const QByteArray &pdf)> done) override;
    void printHandout(const Handout &handout, QPrinter *printer,
                      std::function<void(bool printed)> done) override;

private:
    HandoutPages &handoutPages();

    void takePage();
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void showNotice();
    void endLoad(bool ok);
    void report(bool ok);

    QPointer<SharedEngine> engine_;
    QPointer<QWebEnginePage> page_; // none once the engine has given it up
    QStackedLayout *layout_;
    QWebEngineView *view_;
    QLabel *notice_;
    QString document_;
    QUrl loading_; // the address handed to the engine, until its load has ended
    QTimer loadBound_;
    bool showsPage_ = false;
    double zoom_ = 1.0;
    std::function<void(bool)> loadFinished_;
    std::unique_ptr<HandoutPages> handoutPages_; // made on the first handout
};

} // namespace curves
