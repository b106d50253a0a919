// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace curves {

// Prepares the process for the browser module; call it in main before the application object
// is made. The engine draws in software: Chromium's GPU use is off, Qt Quick renders in
// software and Qt's OpenGL integration is not loaded, so no OpenGL driver is mapped and no
// shader cache is written. The engine's own processes run the program's helper installed
// with the browser module, where it is (see webengine/EngineProcess.cpp). The engine's
// notices about that configuration (and, as root, about its sandbox, which cannot start there
// and is turned off) are not printed. Its accessibility tree is built while assistive
// technology is active, and only then.
void prepareBrowserEngine();

// Adds a switch to those the engine starts with, unless it is there already; has no effect
// once the engine runs.
void addChromiumFlag(const QByteArray &flag);

// Where the engine can keep the memory its processes share: /dev/shm, or, when that is
// read-only, not writable or nearly full (a small container's, say), files in the temporary
// folder. Chromium ends the whole process when it cannot create them, so with neither the
// engine is not started at all.
enum class SharedMemoryPlace { DevShm, TemporaryFolder, None };

SharedMemoryPlace sharedMemoryPlace(const QString &devShm, const QString &temporaryFolder);

// Lets the engine, if it has not started yet, use the given place for its shared memory.
void useSharedMemoryPlace(SharedMemoryPlace place);

// What the process's limits leave the engine short of, in a line, or empty: the engine ends
// the whole process (or its page processes never start) when it cannot open the files, start
// the threads or reserve the address space it needs. Raises the file limit towards its hard
// limit where that is enough. Call it before the engine first starts: once it runs, its own
// threads and files count against the limits.
QString engineResourcesShortfall();

} // namespace curves
