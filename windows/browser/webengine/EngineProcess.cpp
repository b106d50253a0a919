// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's helper program, which Qt WebEngine starts for its zygote and page processes in
// place of its own: the same, but that it first gives back the pages the dynamic linker read
// to load the engine (see LinkingTables.h), which each helper would otherwise keep. Only that
// keeps the reference window's processes within their memory goal where nothing else maps the
// engine (docs/performance.md, "The engine's helper program").
#include "LinkingTables.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

// The engine's processes' entry, which Qt's own helper calls and the engine's library exports
// for it. Qt gives it no public header: a helper of one's own has no other way in.
namespace QtWebEngineCore {
int processMain(int argc, const char **argv);
}

// The engine's sandbox answers these for its page processes, which cannot read the time zone
// files themselves; they must be the helper program's own, so that the engine's library calls
// them rather than the C library's, as it does in Qt's helper this one stands in for.
namespace sandbox {
struct tm *localtime_override(const time_t *time);
struct tm *localtime_r_override(const time_t *time, struct tm *result);
} // namespace sandbox

extern "C" {
__attribute__((visibility("default"))) struct tm *localtime(const time_t *time)
{
    return sandbox::localtime_override(time);
}
__attribute__((visibility("default"))) struct tm *localtime_r(const time_t *time, struct tm *result)
{
    return sandbox::localtime_r_override(time, result);
}
}

int main(int argc, const char **argv)
{
    if (argc < 2) {
        std::fputs("This is the reference window's browser engine helper; the program starts "
                   "it.\n",
                   stderr);
        return 2;
    }
    curves::releaseLinkingTables();
    // The engine writes its process titles over the memory of argv, which Qt's application
    // object reads for the program's path: that one gets copies.
    std::vector<std::vector<char>> copies;
    copies.reserve(argc);
    std::vector<char *> arguments;
    for (int i = 0; i < argc; ++i) {
        copies.emplace_back(argv[i], argv[i] + std::strlen(argv[i]) + 1);
        arguments.push_back(copies.back().data());
    }
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication application(count, arguments.data());
    return QtWebEngineCore::processMain(argc, argv);
}
