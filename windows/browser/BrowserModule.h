// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"

#include <QtPlugin>

namespace curves {

// What the browser module offers the program: browsers for the reference window. The module
// stays loaded once loaded, and every browser it makes shares its one private profile.
class BrowserModule {
public:
    virtual ~BrowserModule() = default;

    // A new browser, owned by its parent widget.
    virtual Browser *makeBrowser(QWidget *parent) = 0;
};

} // namespace curves

#define CURVES_BROWSER_MODULE_IID "org.curves.BrowserModule/1"
Q_DECLARE_INTERFACE(curves::BrowserModule, CURVES_BROWSER_MODULE_IID)
