// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the reference window's tests in a fresh home directory and fails if anything was left
// in it: the browser must keep cache, cookies and storage off the disk.
#include "BrowserEnvironment.h"
#include "platform/application/Application.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char *variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qunsetenv(variable);

    int failed = 0;
    {
        curves::prepareBrowserEngine();
        curves::platform::Application application(
            argc, argv, QStringLiteral("Кривые второго порядка. Законы физики и математики."));
        failed = RUN_ALL_TESTS();
    }

    QDirIterator left(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (left.hasNext()) {
        std::fprintf(stderr, "Left in the home directory: %s\n", qPrintable(left.next()));
        failed = 1;
    }
    return failed;
}
