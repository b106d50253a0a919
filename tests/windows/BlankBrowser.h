// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"

#include <QKeyEvent>

// The reference window's browser, standing in for the web engine: a blank page that loads
// nothing and never reports; it keeps the zoom it is given and, as the engine's view does,
// takes the focus on a click and every key.
class BlankBrowser : public curves::Browser {
public:
    explicit BlankBrowser(QWidget *parent) : Browser(parent) { setFocusPolicy(Qt::ClickFocus); }
    void navigate(const QString &) override {}
    QString title() const override { return {}; }
    void setLoadFinishedHandler(std::function<void(bool)>) override {}
    void setZoom(double factor) override { zoom = factor; }

    double zoom = 1.0;

protected:
    // Tab leaves it, as it leaves the engine's view at the document's end.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
            event->accept();
    }
};
