// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Handout.h"

#include <QJsonArray>
#include <QPageLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class QWebEngineProfile;
class QWebEngineView;

namespace curves {

class SharedEngine;

// A page of its own, never on screen, where a handout is laid out for paper: the documents
// are loaded from private copies, and the page is rebuilt into numbered sheets of the
// paper's size (handout.js). The window's page and what it shows are left alone.
class HandoutPages {
public:
    HandoutPages(SharedEngine *engine, QWidget *parent);
    ~HandoutPages();
    HandoutPages(const HandoutPages &) = delete;
    HandoutPages &operator=(const HandoutPages &) = delete;

    // Lays the handout out on sheets of `layout`'s paper less its margins, which the engine
    // keeps free when it prints; `ready` tells, once, whether the view now holds the pages.
    void prepare(const Handout &handout, const QPageLayout &layout,
                 std::function<void(bool ready)> ready);

    // The view holding the pages, to print from.
    QWebEngineView *view() const { return view_; }

private:
    void loadNext();
    void loaded(bool ok);
    void layOut();
    void finish(bool ok);

    QPointer<SharedEngine> engine_;
    QWebEngineView *view_;
    std::unique_ptr<QTemporaryDir> copies_;
    Handout handout_;
    QPageLayout layout_;
    QJsonArray parts_; // the worksheet's exercises and answers, document by document
    int next_ = 0;
    QTimer bound_;
    std::function<void(bool)> ready_;
};

} // namespace curves
