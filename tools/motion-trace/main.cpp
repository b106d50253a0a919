// SPDX-License-Identifier: GPL-3.0-or-later
// motion-trace STEP...: the positions the motion models yield, one line per opening and
// per tick, all steps sharing one process-wide state.
#include "Steps.h"
#include "Trace.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns the command line into a list of steps and plays them in order through one Trace that
// writes to stdout. Messages go to stderr, so the trace can be piped or compared by itself. Exit
// codes are 0 for success, 1 for failed output and 2 for wrong usage.
const char kUsage[] =
    "usage: motion-trace STEP...        each STEP is one of\n"
    "  demo-open                 prints: start X Y\n"
    "  demo-tick:LAW[:N]         N ticks (default 1) of the demonstration with the law given (any "
    "integer)\n"
    "  exp-open                  prints: start X Y\n"
    "  exp-speed:INDEX           the speed group's selection (-1 none, 0, 1, 2); prints nothing\n"
    "  exp-launch                the launch button; prints the line of the tick it runs itself\n"
    "  exp-tick[:N]\n"
    "  trans-open                prints: start X Y\n"
    "  trans-slider:POS          the slider reports position POS; prints nothing\n"
    "  trans-tick[:N]\n"
    "Every tick prints one line: \"move OX OY NX NY K\" (K the caption shown),\n"
    "\"move OX OY NX NY\" for the transformation, or \"none\" when nothing changes.\n";

constexpr int kUsageError = 2;

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    std::vector<motiontrace::Step> steps;
    try {
        // argv + 1 skips the program name. The whole list is parsed before a step runs, so a bad
        // last argument leaves stdout empty.
        steps = motiontrace::parseSteps(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument &e) {
        std::fprintf(stderr, "motion-trace: %s\nRun motion-trace without steps to list them.\n",
                     e.what());
        return kUsageError;
    }
    motiontrace::Trace(stdout).run(steps);
    // stdout may be buffered, so a write error such as a full disk may only show at this flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
