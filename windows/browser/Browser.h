// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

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

    // The current document's title, empty while there is none.
    virtual QString title() const = 0;

    // Shows the document at `factor` times its own size, laid out for that size (the engine's
    // zoom, not a magnified picture). 1 until set; it holds for later documents too.
    virtual void setZoom(double factor) = 0;

    // Called once each navigation has finished, with whether the document was shown.
    virtual void setLoadFinishedHandler(std::function<void(bool ok)> handler) = 0;
};

} // namespace curves
