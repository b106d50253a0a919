// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace curves {

// Makes sure a quitting signal ends the program within a few seconds whatever its main thread
// does: the main thread ends it its own way when it comes to the signal, but one that waits on
// something that never answers would never come to it. Once armed and not disarmed in time,
// the engine's processes are ended and then the process, with status 128 + the signal, through
// the program's bounded end (which removes its private folders).
//
// Prepare once, before the signal handler is installed; arm from the handler (it is
// async-signal-safe); disarm when the main thread has taken the signal.
void prepareLateEnd();
void armLateEnd(int signal) noexcept;
void disarmLateEnd() noexcept;

} // namespace curves
