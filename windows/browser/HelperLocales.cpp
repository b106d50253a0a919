// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelperLocales.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>

namespace curves {

void removeEmptyHelperLocalesFolder()
{
    const QByteArray helper = qgetenv("QTWEBENGINEPROCESS_PATH");
    const QString folder = helper.isEmpty()
                               ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
                               : QFileInfo(QString::fromLocal8Bit(helper)).absolutePath();
    // Fails, as it should, for a folder that holds anything.
    QDir().rmdir(folder + QStringLiteral("/locales"));
}

} // namespace curves
