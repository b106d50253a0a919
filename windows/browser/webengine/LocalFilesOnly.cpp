// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalFilesOnly.h"

namespace curves {

bool LocalFilesOnly::allows(const QUrl &url)
{
    // QUrl keeps the scheme in lower case, so FILE: passes too; an empty URL has none and is
    // refused.
    const QString scheme = url.scheme();
    return scheme == QLatin1String("file") || scheme == QLatin1String("data");
}

void LocalFilesOnly::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!allows(info.requestUrl()))
        info.block(true);
}

} // namespace curves
