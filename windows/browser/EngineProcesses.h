// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace curves {

// Ends (SIGKILL) every process below this one that the engine started: its zygote, the
// zygote's helper and page processes, its utility processes, stopped ones as well. For a
// program whose engine has stopped answering; callable from any thread.
void endEngineProcesses();

} // namespace curves
