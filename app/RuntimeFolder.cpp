// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace curves {

namespace {

// An exit handler can only reach a plain variable: the folder's path while it exists. A
// plain array, so that no destructor of its own runs before the handler.
char folderToRemove[PATH_MAX] = {};

void removeFolder()
{
    if (folderToRemove[0] == '\0')
        return;
    std::error_code ignored;
    std::filesystem::remove_all(folderToRemove, ignored);
    folderToRemove[0] = '\0';
}

} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QFileInfo temporary(QDir::tempPath());
    const QString place =
        temporary.isDir() && temporary.isWritable() ? temporary.filePath() : QStringLiteral("/tmp");
    folder_.emplace(place + QStringLiteral("/curves-runtime-XXXXXX"));
    const QByteArray path = QFile::encodeName(folder_->path());
    if (!folder_->isValid() || path.size() >= PATH_MAX)
        return;
    std::memcpy(folderToRemove, path.constData(), path.size() + 1);
    std::atexit(removeFolder);
    std::at_quick_exit(removeFolder);
    qputenv("XDG_RUNTIME_DIR", path);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    folderToRemove[0] = '\0';
}

} // namespace curves
