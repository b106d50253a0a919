// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalQuit.h"

#include "TestApplication.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>

namespace {

// Runs a loop in which the signal is raised and gives the loop's status, or -1 when nothing
// ended it within 10 s.
int loopEndedBy(int signal, const std::function<int()> &exec)
{
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    bound.start(10000);
    whenLoopRuns([signal] { ::raise(signal); });
    return exec();
}

int errorBoxLoop()
{
    QEventLoop loop;
    return loop.exec();
}

class SignalQuitTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalQuitTest, ASignalBeforeTheMainLoopEndsTheRunAndLaterOnesStillCount)
{
    const int signal = GetParam();
    const curves::SignalQuit quit;
    // The start-up error box's loop.
    ASSERT_EQ(loopEndedBy(signal, errorBoxLoop), 128 + signal);
    bool mainLoopRan = false;
    EXPECT_EQ(quit.run([&] {
        mainLoopRan = true;
        return 0;
    }),
              128 + signal);
    EXPECT_FALSE(mainLoopRan);
    // Qt's main loop forgets a request to end made before it started; a signal that comes
    // while it runs still ends it, with the first signal's status.
    EXPECT_EQ(loopEndedBy(SIGTERM, &QCoreApplication::exec), 128 + signal);
    EXPECT_EQ(loopEndedBy(SIGHUP, &QCoreApplication::exec), 128 + signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalQuitTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto &info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
