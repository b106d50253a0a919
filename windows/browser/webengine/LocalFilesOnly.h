// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace curves {

// Refuses every request that is not for a local file or inline data, so a document can reach
// no network, whatever it links to.
class LocalFilesOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static bool allows(const QUrl &url);
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

} // namespace curves
