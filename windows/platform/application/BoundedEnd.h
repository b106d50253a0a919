// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace curves::platform {

// Ends the process with the given status once the given time has passed, whatever the rest
// of it is doing then: for the program's own end, so that teardown waiting on something that
// never answers (an engine thread stuck in the system) cannot keep the process alive. No
// destructor runs then; the handlers registered with at_quick_exit do.
void endProcessAfter(std::chrono::milliseconds delay, int status);

} // namespace curves::platform
