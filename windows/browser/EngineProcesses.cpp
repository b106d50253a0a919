// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineProcesses.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <csignal>
#include <map>
#include <unistd.h>
#include <vector>

namespace curves {

namespace {

// A process's parent, from the fields after its command's name, which may itself hold spaces
// and parentheses; 0 when it is gone.
pid_t parentOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    // Counting from the last ')' skips the name: in "7 (a b) S 3 ..." the split starts at "S", so
    // value(1) is "3"; an empty read gives 0.
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt();
}

bool isEngineProcess(pid_t pid)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    // Chromium starts its child processes with a --type= switch, so other children of the program
    // do not match.
    return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains("--type=");
}

} // namespace

void endEngineProcesses()
{
    std::multimap<pid_t, pid_t> children;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = name.toInt(&isPid);
        if (isPid)
            children.emplace(parentOf(pid), pid);
    }
    std::vector<pid_t> below{getpid()};
    // The vector grows while it is walked, hence the index; descendants at any depth are reached,
    // also through processes that are not the engine's.
    for (std::size_t i = 0; i < below.size(); ++i) {
        const auto [first, last] = children.equal_range(below[i]);
        for (auto child = first; child != last; ++child)
            below.push_back(child->second);
    }
    // Starts at 1 because below[0] is this process itself.
    for (std::size_t i = 1; i < below.size(); ++i)
        if (isEngineProcess(below[i]))
            ::kill(below[i], SIGKILL);
}

} // namespace curves
