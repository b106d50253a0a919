// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace curves {

// Gives back the pages of every loaded library's first, read-only segment: the symbol and
// relocation tables that the dynamic linker read while loading it, and that nothing reads
// again but for the odd symbol looked up later, whose page then comes back from the file. The
// engine's library alone holds 11 MiB of them, read by the program and again by the engine's
// zygote. Libraries whose code the linker patched in place are left alone. The pages stay in
// the page cache: what this saves is the memory counted to the process, in which the reference
// window's goal is set, and only when the engine's helper does the same, or the pages' whole
// share falls on whichever process still maps them.
void releaseLinkingTables();

} // namespace curves
