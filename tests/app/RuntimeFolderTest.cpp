// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuntimeFolder.h"

#include "platform/application/BoundedEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

struct WayOut {
    const char *name;
    std::function<void()> leave; // ends the process with status 1, the folder still made
};

void PrintTo(const WayOut &way, std::ostream *out)
{
    *out << way.name;
}

class RuntimeFolderTest : public ::testing::TestWithParam<WayOut> {};

// Without XDG_RUNTIME_DIR the folder is made in the temporary folder, private, and gone
// however the process ends.
TEST_P(RuntimeFolderTest, IsRemovedOnEveryWayOut)
{
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    EXPECT_EXIT(
        {
            ::unsetenv("XDG_RUNTIME_DIR");
            ::setenv("TMPDIR", QFile::encodeName(temporary.path()).constData(), 1);
            const curves::PrivateRuntimeFolder folder;
            const QFileInfo made(qEnvironmentVariable("XDG_RUNTIME_DIR"));
            if (!made.isDir() || made.path() != temporary.path() ||
                made.permissions() != (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadUser | QFile::WriteUser | QFile::ExeUser))
                std::_Exit(2);
            // Something of the session's inside it, as Qt and the engine leave there.
            QDir(made.filePath()).mkpath(QStringLiteral("dconf/inner"));
            GetParam().leave();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Ways, RuntimeFolderTest,
                         ::testing::Values(WayOut{"exit", [] { std::exit(1); }},
                                           WayOut{"quick_exit", [] { std::quick_exit(1); }},
                                           WayOut{"bounded_end",
                                                  [] {
                                                      curves::platform::endProcessAfter(
                                                          std::chrono::milliseconds(10), 1);
                                                      for (;;)
                                                          ::pause(); // until the end comes
                                                  }}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
