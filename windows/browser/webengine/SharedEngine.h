#pragma once

#include <QObject>

class QWebEnginePage;
class QWebEngineProfile;

namespace curves {

// The engine objects that live for the whole run: the private profile and the one page every
// reference window shows. Reusing the page keeps its renderer process alive between windows:
// a renderer killed when its page goes may be caught between creating a shared-memory file
// and unlinking it, which leaves the file in /dev/shm.
class SharedEngine : public QObject {
public:
    explicit SharedEngine(QObject *parent);
    ~SharedEngine() override;

    QWebEnginePage *page() const { return page_; }

private:
    QWebEngineProfile *profile_;
    QWebEnginePage *page_;
};

} // namespace curves
