// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Browser.h"

#include <QString>

namespace curves {

// Where the browser module is installed: the library folder's curves/, found from the
// program's own folder (bin/ beside it), in the build tree as installed.
QString browserModulePath();

// Makes a browser owned by parent from the browser module, loading the module the first time
// and keeping it loaded for later windows. If the module cannot be loaded, or the engine could
// not start for want of shared memory or within the process's limits, the browser shows a
// one-line notice instead of documents, and navigating it does nothing.
Browser *loadBrowser(QWidget *parent, const QString &modulePath = browserModulePath());

// The notice shown in place of documents when the module cannot be loaded.
QString browserMissingNotice();

} // namespace curves
