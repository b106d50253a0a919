// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace curves {

// Gives the process an XDG_RUNTIME_DIR when the variable is unset or empty; otherwise folder_
// stays empty and there is nothing to remove.
PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QFileInfo temporary(QDir::tempPath());
    const QString place =
        temporary.isDir() && temporary.isWritable() ? temporary.filePath() : QStringLiteral("/tmp");
    folder_.emplace(place + QStringLiteral("/curves-runtime-XXXXXX"));
    // The variable is set only to a folder that was really made.
    if (folder_->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
}

} // namespace curves
