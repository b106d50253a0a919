// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"

#include <QPointer>

class QLabel;
class QStackedLayout;
class QWebEnginePage;
class QWebEngineView;

namespace curves {

// The browser drawn by Qt WebEngine. It shows the module's one page, taken over on the first
// navigation; until then the view has no page and shows nothing. A browser that goes leaves the
// page empty, so the next window does not show its document for a moment. One browser shows the
// page at a time, as only one reference window is open at a time.
//
// A document that cannot be shown, and one whose page process ends while it is on screen (killed,
// crashed, out of memory), give way to a notice naming the document and its folder.
class WebEngineBrowser : public Browser {
public:
    WebEngineBrowser(QWebEnginePage *page, QWidget *parent);
    ~WebEngineBrowser() override;

    void navigate(const QString &path) override;
    QString title() const override;
    void setLoadFinishedHandler(std::function<void(bool ok)> handler) override;
    void setZoom(double factor) override;

private:
    void takePage();
    void showNotice();
    void finished(bool ok);

    QPointer<QWebEnginePage> page_; // none once its process has ended: the engine deletes it
    QStackedLayout *layout_;
    QWebEngineView *view_;
    QLabel *notice_;
    QString document_;
    bool showsPage_ = false;
    double zoom_ = 1.0;
    std::function<void(bool)> loadFinished_;
};

} // namespace curves
