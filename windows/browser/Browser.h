// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Handout.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QPrinter;

namespace curves {

// The embedded browser as the reference window uses it: a widget that displays a local
// document. The engine behind it lives in a module loaded on first use (see LoadBrowser.h),
// so this interface carries no Qt meta-object of its own and crosses that boundary as plain
// virtual calls.
class Browser : public QWidget {
public:
    using QWidget::QWidget;
    ~Browser() override = default;

    // Starts displaying the file at a path relative to the working directory (or absolute).
    // A document that is missing or cannot be shown is the browser's matter: it shows its own
    // page for that. Throws curves::Error only when the navigation cannot even be started.
    virtual void navigate(const QString &path) = 0;

    // Shows the document at `factor` times its own size, laid out for that size (the engine's
    // zoom, not a magnified picture). 1 until set; it holds for later documents too.
    virtual void setZoom(double factor) = 0;

    // Lays the handout out on pages of `layout` (the paper's size, with its margins kept free
    // by the engine) and gives the PDF to `done` once made; empty bytes when it could not be
    // made (a document missing, no engine). `done` is called once, later, from the event loop.
    // A browser without an engine makes none.
    virtual void makeHandoutPdf(const Handout & /*handout*/, const QPageLayout & /*layout*/,
                                std::function<void(const QByteArray &pdf)> done)
    {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
    }

    // Prints the handout on `printer` (a real one or a preview's), laid out on its paper, and
    // tells `done` whether it was printed. The printer must outlive the call to `done`.
    virtual void printHandout(const Handout & /*handout*/, QPrinter * /*printer*/,
                              std::function<void(bool printed)> done)
    {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
    }

    // What the browser shows, for those who watch it rather than drive it.

    // The current document's title, empty while there is none.
    virtual QString title() const = 0;

    // Called once each navigation has ended, with whether the document is shown: a notice in
    // its place, whatever the reason, reports false.
    virtual void setLoadFinishedHandler(std::function<void(bool ok)> handler) = 0;
};

} // namespace curves
