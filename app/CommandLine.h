// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace curves {

// The program's own options are --help and --version; everything else on the command line
// must be one of Qt's options (-platform, -display, ...), which Qt takes out of argv when the
// application object is constructed.

// Looks at the command line before Qt is started, so that it works without a display: answers
// --help or --version, or reports an argument that is neither the program's nor Qt's in one
// line on stderr, whichever comes first. Returns the exit status when the program ends here
// (0 after an answer, 2 after an error).
std::optional<int> checkCommandLine(int argc, char **argv);

// Called once Qt has taken out the options it uses: one left over (a Qt option of another
// window system, say) is reported like an unknown one, with exit status 2.
std::optional<int> rejectLeftArguments(int argc, char **argv);

} // namespace curves
