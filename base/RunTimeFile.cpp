// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTimeFile.h"

#include "Error.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace curves {

namespace {

// Opens a file by name, checks what kind it is and reads it in capped steps, reporting open, stat
// and read failures through one Error message form. The constructor owns the descriptor until the
// destructor closes it, and readMore continues where the previous call stopped. readRunTimeFile
// runs the whole sequence once, then probes past the cap.
std::string systemReason(int errnoValue)
{
    std::string reason = std::strerror(errnoValue);
    while (!reason.empty() && std::strchr(" \t\r\n.", reason.back()) != nullptr)
        reason.pop_back();
    return reason;
}

std::string cannotOpenMessage(const QString &name, int errnoValue)
{
    const QString path = QDir::current().absoluteFilePath(name);
    return "Cannot open file \"" + path.toStdString() + "\". " + systemReason(errnoValue);
}

} // namespace

RunTimeFile::RunTimeFile(const QString &name) : name_(name)
{
    const QByteArray path = QFile::encodeName(name);
    // O_NONBLOCK: a FIFO without a writer must not hang the program.
    fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw Error(cannotOpenMessage(name, errno));
    struct stat info {};
    // Opening a directory read-only succeeds, so it is turned into EISDIR here.
    const int error = ::fstat(fd_, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    // The destructor does not run when a constructor throws, so the descriptor is closed by hand;
    // error was saved first because close may change errno.
    if (error != 0) {
        ::close(fd_);
        throw Error(cannotOpenMessage(name, error));
    }
    regular_ = S_ISREG(info.st_mode);
    size_ = info.st_size;
}

RunTimeFile::~RunTimeFile()
{
    ::close(fd_);
}

qint64 RunTimeFile::readMore(QByteArray &bytes, qint64 maxBytes)
{
    char chunk[64 * 1024];
    qint64 read = 0;
    while (read < maxBytes) {
        const auto want = static_cast<size_t>(std::min<qint64>(maxBytes - read, sizeof chunk));
        const ssize_t got = ::read(fd_, chunk, want);
        if (got < 0 && errno == EINTR)
            continue;
        // A pipe with a writer but no data yet ends the step like end of file, keeping what was
        // read.
        if (got < 0 && errno == EAGAIN)
            break;
        if (got < 0)
            throw Error(cannotOpenMessage(name_, errno));
        if (got == 0)
            break;
        bytes.append(chunk, got);
        read += got;
    }
    return read;
}

FileBytes readRunTimeFile(const QString &name, qint64 maxBytes)
{
    RunTimeFile file(name);
    FileBytes result;
    result.regular = file.regular();
    file.readMore(result.bytes, maxBytes);
    QByteArray beyond;
    // With a cap of 10, a 10-byte file yields 0 here and is complete; an 11-byte one yields 1.
    result.complete = file.readMore(beyond, 1) == 0;
    return result;
}

} // namespace curves
