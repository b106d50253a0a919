// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace curves {

// Where the engine can keep the memory its processes share: /dev/shm, or, when that is
// read-only, not writable or nearly full (a small container's, say), files in the temporary
// folder. Chromium ends the whole process when it cannot create them, so with neither the
// engine is not started at all.
enum class SharedMemoryPlace { DevShm, TemporaryFolder, None };

SharedMemoryPlace sharedMemoryPlace(const QString &devShm, const QString &temporaryFolder);

// Lets the engine, if it has not started yet, use the given place for its shared memory.
void useSharedMemoryPlace(SharedMemoryPlace place);

} // namespace curves
