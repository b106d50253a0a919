// SPDX-License-Identifier: GPL-3.0-or-later
// A quitting signal that the main thread never comes to still ends the program and the
// engine's processes.
#include "LateEnd.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stopped process that looks like the engine's zygote, as a child of this one; its number
// goes to `pidFile`.
void startStoppedZygote(const std::string &pidFile)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Nothing of the test's: its death test waits for its own pipe to close.
        ::close_range(3, ~0u, 0);
        ::execlp("sleep", "curves-engine-process --type=zygote", "600", nullptr);
        ::_exit(127);
    }
    // Stopped once it runs the program that carries the zygote's mark.
    for (int i = 0; i < 1000 && !commandLine(pid).contains("--type=zygote"); ++i)
        ::usleep(10000);
    ::kill(pid, SIGSTOP);
    QFile file(QString::fromStdString(pidFile));
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::number(pid));
}

// Whether the process is gone or only waits to be reaped, within ten seconds.
bool ended(pid_t pid)
{
    for (int i = 0; i < 1000; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        if (line.isEmpty() || line.mid(line.lastIndexOf(')') + 2, 1) == "Z")
            return true;
        ::usleep(10000);
    }
    return false;
}

TEST(LateEnd, ASignalTheMainThreadNeverTakesEndsTheProcessAndTheEngine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string pidFile = folder.filePath(QStringLiteral("zygote")).toStdString();
    EXPECT_EXIT(
        {
            startStoppedZygote(pidFile);
            curves::prepareLateEnd();
            curves::armLateEnd(SIGTERM);
            // The main thread waits on something that never answers.
            for (;;)
                ::pause();
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "");
    QFile file(QString::fromStdString(pidFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t zygote = file.readAll().toInt();
    ASSERT_GT(zygote, 0);
    EXPECT_TRUE(ended(zygote));
}

} // namespace
