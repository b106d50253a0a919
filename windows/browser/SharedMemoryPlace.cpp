// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedMemoryPlace.h"

#include "BrowserEnvironment.h"

#include <QFile>

#include <sys/statvfs.h>
#include <unistd.h>

namespace curves {

namespace {

// Room for a few pages' frames and the engine's own buffers; the documents are small.
constexpr unsigned long long kNeededBytes = 32ull * 1024 * 1024;

// A folder that is missing or cannot be queried counts as unfit, like a full one.
bool canServe(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs info {};
    // Creating files in a folder takes search permission (X_OK) as well as write permission.
    if (::access(path.constData(), W_OK | X_OK) != 0 || ::statvfs(path.constData(), &info) != 0)
        return false;
    // Counts blocks open to unprivileged users, widened before multiplying: 8192 blocks of 4096
    // bytes give exactly 32 MiB, which still passes.
    const unsigned long long free = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return (info.f_flag & ST_RDONLY) == 0 && free >= kNeededBytes;
}

} // namespace

SharedMemoryPlace sharedMemoryPlace(const QString &devShm, const QString &temporaryFolder)
{
    if (canServe(devShm))
        return SharedMemoryPlace::DevShm;
    if (canServe(temporaryFolder))
        return SharedMemoryPlace::TemporaryFolder;
    return SharedMemoryPlace::None;
}

void useSharedMemoryPlace(SharedMemoryPlace place)
{
    // /dev/shm is Chromium's default, so DevShm needs no switch; None adds nothing either.
    if (place == SharedMemoryPlace::TemporaryFolder)
        addChromiumFlag("--disable-dev-shm-usage");
}

} // namespace curves
