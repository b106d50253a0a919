// SPDX-License-Identifier: GPL-3.0-or-later
#include "LateEnd.h"

#include "EngineProcesses.h"
#include "platform/application/BoundedEnd.h"

#include <csignal>
#include <ctime>

namespace curves {

namespace {

// Beyond the engine watchdog's bound, after which a main thread that waited on the engine is
// back.
constexpr time_t kLateEndSeconds = 6;

// A signal handler can only reach plain variables: the timer made once, and the signal.
timer_t lateEndTimer{};
bool lateEndReady = false;
volatile sig_atomic_t lateSignal = 0;

void endLate(sigval)
{
    endEngineProcesses();
    platform::endProcessAfter(std::chrono::milliseconds(0), 128 + lateSignal);
}

void setTimer(time_t seconds) noexcept
{
    if (!lateEndReady)
        return;
    itimerspec when{};
    when.it_value.tv_sec = seconds;
    timer_settime(lateEndTimer, 0, &when, nullptr);
}

} // namespace

void prepareLateEnd()
{
    if (lateEndReady)
        return;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD;
    event.sigev_notify_function = endLate;
    lateEndReady = timer_create(CLOCK_MONOTONIC, &event, &lateEndTimer) == 0;
}

void armLateEnd(int signal) noexcept
{
    lateSignal = signal;
    setTimer(kLateEndSeconds);
}

void disarmLateEnd() noexcept
{
    setTimer(0);
}

} // namespace curves
