// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace curves {

// Keeps the engine from wedging the program. The engine makes some calls to its own processes
// on the main thread and waits for the answer without a bound: a stopped zygote never answers,
// and the main thread would never come back (no repaint, no window, no signal handled). A
// thread of its own watches the main thread's event loop; when the loop has not come back
// within the bound and the main thread has slept throughout (it waits, it does not compute), it
// ends every process of the engine, which ends the wait. The engine then shows a notice in
// place of every document, as after its zygote was killed.
class EngineWatchdog : public QObject {
public:
    explicit EngineWatchdog(QObject *parent, std::chrono::milliseconds bound);
    ~EngineWatchdog() override;
    EngineWatchdog(const EngineWatchdog &) = delete;
    EngineWatchdog &operator=(const EngineWatchdog &) = delete;

private:
    void watch();

    const std::chrono::milliseconds bound_;
    const pid_t mainThread_;
    QTimer beat_;
    std::atomic<std::chrono::steady_clock::rep> lastBeat_;
    std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace curves
