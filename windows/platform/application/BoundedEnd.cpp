// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application/BoundedEnd.h"

#include <cstdlib>
#include <thread>

namespace curves::platform {

// A detached thread sleeps out the delay, so the caller returns at once and has no handle to
// cancel it.
void endProcessAfter(std::chrono::milliseconds delay, int status)
{
    std::thread([delay, status] {
        std::this_thread::sleep_for(delay);
        std::quick_exit(status);
    }).detach();
}

} // namespace curves::platform
