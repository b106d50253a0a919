// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWebEnginePage;
class QWebEngineProfile;

namespace curves {

// The engine objects that live for the whole run: the private profile and the one page every
// reference window shows. Reusing the page keeps its renderer process alive between windows:
// a renderer killed when its page goes may be caught between creating a shared-memory file
// and unlinking it, which leaves the file in /dev/shm. A page whose process has ended (killed,
// crashed) is deleted, and a fresh one is made for the next browser: the dead page would
// start a new process as soon as its view changed, and its widgets would be added to a view
// that is being destroyed.
class SharedEngine : public QObject {
public:
    explicit SharedEngine(QObject *parent);
    ~SharedEngine() override;

    // The page for a new browser, with its process alive or not yet started.
    QWebEnginePage *page() const { return page_; }

private:
    void makePage();

    QWebEngineProfile *profile_;
    QWebEnginePage *page_ = nullptr;
};

} // namespace curves
