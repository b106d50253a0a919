// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineWatchdog.h"

#include "EngineProcesses.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>

namespace curves {

namespace {

using Clock = std::chrono::steady_clock;

// How often the main thread's loop marks that it came back, and the watcher looks.
constexpr std::chrono::milliseconds kBeat{500};

// Waiting in the system (an interruptible sleep), as opposed to running or stopped.
bool sleeps(pid_t thread)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    return line.mid(line.lastIndexOf(')') + 2, 2) == "S ";
}

} // namespace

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
    // Since when the main thread has been seen sleeping at every look: one that runs in between
    // (it starts the engine, say) does not wait on it.
    Clock::time_point asleepSince = Clock::now();
    while (!stopRequested_.wait_for(lock, kBeat, [this] { return stopping_; })) {
        const Clock::time_point now = Clock::now();
        if (!sleeps(mainThread_))
            asleepSince = now;
        const Clock::time_point last{Clock::duration(lastBeat_.load())};
        if (now - last < bound_ || now - asleepSince < bound_)
            continue;
        endEngineProcesses();
        // Once is enough for one wait: the next look counts from here.
        lastBeat_ = now.time_since_epoch().count();
        asleepSince = now;
    }
}

} // namespace curves
