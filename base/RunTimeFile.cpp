// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTimeFile.h"

#include "Error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace curves {

namespace {

// Reads a file through a POSIX descriptor into memory up to a byte cap and turns failures into
// Error. readRunTimeFile opens the path, asks fstat what kind of file it got, then reads chunks
// until the data ends or the cap is passed. An owning object closes the descriptor, also when an
// error is thrown midway.
std::string systemReason(int errnoValue)
{
    std::string reason = std::strerror(errnoValue);
    while (!reason.empty() && std::strchr(" \t\r\n.", reason.back()) != nullptr)
        reason.pop_back();
    return reason;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The errno value comes in as an argument, so it is taken before the path lookup here can
// overwrite it.
std::string cannotOpenMessage(const QString &name, int errnoValue)
{
    const QString path = QDir::current().absoluteFilePath(name);
    return "Cannot open file \"" + path.toStdString() + "\". " + systemReason(errnoValue);
}

} // namespace

FileBytes readRunTimeFile(const QString &name, qint64 maxBytes)
{
    const QByteArray path = QFile::encodeName(name);
    // O_NONBLOCK: a FIFO without a writer must not hang the program.
    const FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        throw Error(cannotOpenMessage(name, errno));

    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        throw Error(cannotOpenMessage(name, errno));
    // Opening a directory read-only succeeds and leaves no error in errno, so the reason is
    // supplied by hand.
    if (S_ISDIR(info.st_mode))
        throw Error(cannotOpenMessage(name, EISDIR));

    FileBytes result;
    result.regular = S_ISREG(info.st_mode);
    QByteArray &bytes = result.bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 room = maxBytes - bytes.size();
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // A pipe with a writer but no data yet ends the reading with what has arrived.
            if (errno == EAGAIN)
                break;
            throw Error(cannotOpenMessage(name, errno));
        }
        if (got == 0)
            break;
        // The read asks for a whole chunk even when less room is left, and the surplus reveals a
        // longer file. With a cap of 100000, a first read of 65536 leaves room for 34464; a second
        // of 40000 is cut to that and clears complete. A file of exactly the cap stays complete.
        if (got > room) {
            bytes.append(chunk, room);
            result.complete = false;
            break;
        }
        bytes.append(chunk, got);
    }
    return result;
}

} // namespace curves
