// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's helper program, which Qt WebEngine starts for its zygote and page processes in
// place of its own. It first gives back the pages the dynamic linker read to load the engine
// (see LinkingTables.h), which each helper would otherwise keep: only that keeps the reference
// window's processes within their memory goal where nothing else maps the engine
// (docs/performance.md, "The engine's helper program"). Unlike Qt's it leaves the C library's
// local time to the page processes, which with scripts off never show it.
#include "LinkingTables.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

// The engine's processes' entry, which Qt's own helper calls and the engine's library exports
// for it. Qt gives it no public header: a helper of one's own has no other way in.
namespace QtWebEngineCore {
int processMain(int argc, const char **argv);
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
