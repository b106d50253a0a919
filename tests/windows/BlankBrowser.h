// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"

// The reference window's browser, standing in for the web engine: a blank page that loads
// nothing and never reports; it keeps the zoom it is given.
class BlankBrowser : public curves::Browser {
public:
    using Browser::Browser;
    void navigate(const QString &) override {}
    QString title() const override { return {}; }
    void setLoadFinishedHandler(std::function<void(bool)>) override {}
    void setZoom(double factor) override { zoom = factor; }

    double zoom = 1.0;
};
