// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

class QTemporaryDir;
class QWebEnginePage;
class QWebEngineProfile;

namespace curves {

// The engine objects that live for the whole run: the private profile and the one page every
// reference window shows. Reusing the page keeps its renderer process alive between windows:
// a renderer killed when its page goes may be caught between creating a shared-memory file
// and unlinking it, which leaves the file in /dev/shm. A page whose process has ended (killed,
// crashed), or that stopped answering, is deleted, and a fresh one is made for the next
// browser: the dead page would start a new process as soon as its view changed, and its
// widgets would be added to a view that is being destroyed.
//
// Requests and navigations reach only local files and inline data, so a document can reach
// no network, whatever it links to, and a link to elsewhere leaves the document shown.
class SharedEngine : public QObject {
public:
    explicit SharedEngine(QObject *parent);
    ~SharedEngine() override;

    // The page for a new browser, with its process alive, discarded, or not yet started.
    QWebEnginePage *page() const { return page_; }

    // Gives up the page (deleted once the caller's event has been handled) for a fresh one.
    void replacePage();

    // As replacePage, for a page that stopped answering: its renderer process, which a fresh
    // page might be given again, is killed too.
    void replaceHungPage();

    // Called once the page has been discarded. Makes sure the renderer process it left ends:
    // one that has not ended after a few seconds (stopped, hung) and serves no page is killed,
    // at the latest when the engine stops. What the page held in this process goes back to
    // the system.
    void pageDiscarded(qint64 renderer);

    // The address of a private copy of a document's bytes, which the engine reads in place of
    // the document's own file: whatever then happens to that file cannot reach the engine. The
    // copy lives in a folder of its own until releaseDocument; empty when no copy can be made.
    QUrl holdDocument(const QString &fileName, const QByteArray &bytes);
    void releaseDocument();

    // Called whenever a load has ended, by then the engine has started its processes: what it
    // made that it should not have is removed.
    void loadEnded();

    // Whether the engine may load this address: a local file or inline data.
    static bool allows(const QUrl &url);

private:
    void makePage();
    void endRetiredProcesses();
    void killRenderer(qint64 pid) const;

    QWebEngineProfile *profile_;
    QWebEnginePage *page_ = nullptr;
    std::unique_ptr<QTemporaryDir> heldDocument_;
    std::vector<qint64> retired_;
};

} // namespace curves
