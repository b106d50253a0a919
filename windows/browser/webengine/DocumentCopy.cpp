// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace curves {

namespace {

// One write may take only part of the bytes, so each goes on from where the last ended: of 10
// bytes, a first write of 6 leaves 4 for the next.
bool writeAll(int file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(file, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, as the loop could otherwise spin without progress.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

QString usableTemporaryFolder()
{
    const QString named = QDir::tempPath();
    const QFileInfo folder(named);
    return !named.isEmpty() && folder.isDir() && folder.isWritable() ? named
                                                                     : QStringLiteral("/tmp");
}

std::unique_ptr<QTemporaryDir> writePrivateCopy(const QString &place, const NamedBytes &document)
{
    auto folder = std::make_unique<QTemporaryDir>(place + QStringLiteral("/curves-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    const QByteArray path = QFile::encodeName(folder->filePath(document.fileName));
    const int file =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // An early return destroys the folder object, which removes the folder with whatever was
    // written in it.
    if (file < 0)
        return nullptr;
    const bool whole = writeAll(file, document.bytes);
    // Closing stands first so that the descriptor is released even after a failed write; its own
    // result counts because it can report a late write error.
    if (::close(file) != 0 || !whole)
        return nullptr;
    return folder;
}

} // namespace curves
