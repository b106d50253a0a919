// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineWatchdog.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <csignal>
#include <map>
#include <unistd.h>
#include <vector>

namespace curves {

namespace {

using Clock = std::chrono::steady_clock;

// How often the main thread's loop marks that it came back, and the watcher looks.
constexpr std::chrono::milliseconds kBeat{500};

QByteArray statLine(const QString &path)
{
    QFile stat(path);
    return stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
}

// The fields after the command's name, which may itself hold spaces and parentheses.
QList<QByteArray> statFields(const QByteArray &line)
{
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

// Waiting in the system (an interruptible sleep), as opposed to running or stopped.
bool sleeps(pid_t thread)
{
    const QList<QByteArray> fields =
        statFields(statLine(QStringLiteral("/proc/self/task/%1/stat").arg(thread)));
    return !fields.isEmpty() && fields.front() == "S";
}

bool isEngineProcess(pid_t pid)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains("--type=");
}

} // namespace

void endEngineProcesses()
{
    std::multimap<pid_t, pid_t> children;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &name : processes) {
        bool isPid = false;
        const pid_t pid = name.toInt(&isPid);
        const QList<QByteArray> fields =
            isPid ? statFields(statLine(QStringLiteral("/proc/%1/stat").arg(pid)))
                  : QList<QByteArray>();
        if (fields.size() > 1)
            children.emplace(fields[1].toInt(), pid);
    }
    std::vector<pid_t> below{getpid()};
    for (std::size_t i = 0; i < below.size(); ++i) {
        const auto [first, last] = children.equal_range(below[i]);
        for (auto child = first; child != last; ++child)
            below.push_back(child->second);
    }
    for (std::size_t i = 1; i < below.size(); ++i)
        if (isEngineProcess(below[i]))
            ::kill(below[i], SIGKILL);
}

EngineWatchdog::EngineWatchdog(QObject *parent, std::chrono::milliseconds bound)
    : QObject(parent), bound_(bound), mainThread_(::gettid()),
      lastBeat_(Clock::now().time_since_epoch().count())
{
    beat_.setInterval(kBeat);
    QObject::connect(&beat_, &QTimer::timeout, this,
                     [this] { lastBeat_ = Clock::now().time_since_epoch().count(); });
    beat_.start();
    watcher_ = std::thread(&EngineWatchdog::watch, this);
}

EngineWatchdog::~EngineWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopRequested_.notify_one();
    watcher_.join();
}

void EngineWatchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopRequested_.wait_for(lock, kBeat, [this] { return stopping_; })) {
        const Clock::time_point last{Clock::duration(lastBeat_.load())};
        if (Clock::now() - last < bound_ || !sleeps(mainThread_))
            continue;
        endEngineProcesses();
        // Once is enough for one wait: the next look counts from here.
        lastBeat_ = Clock::now().time_since_epoch().count();
    }
}

} // namespace curves
