// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPath.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *written;
    const char *expected;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.written;
}

class DocumentPathTest : public ::testing::TestWithParam<Case> {};

TEST_P(DocumentPathTest, MapsDriveToFolderInWorkingDirectory)
{
    const Case &c = GetParam();
    EXPECT_EQ(curves::documentPath(QString::fromUtf8(c.written)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DocumentPathTest,
    ::testing::Values(
        // The four documents, the first drive-relative: all land in the same folder.
        Case{"e:Новая папка\\окружность.mht", "e/Новая папка/окружность.mht"},
        Case{"e:\\Новая папка\\эллипс.mht", "e/Новая папка/эллипс.mht"},
        Case{"e:\\Новая папка\\прабола.mht", "e/Новая папка/прабола.mht"},
        Case{"e:\\Новая папка\\гипербола.mht", "e/Новая папка/гипербола.mht"},
        // Drive letters in either case name the same lower-case folder.
        Case{"E:\\Новая папка\\эллипс.mht", "e/Новая папка/эллипс.mht"},
        Case{"C:\\a.mht", "c/a.mht"},
        // Either separator, doubled ones, and "." are taken as Windows takes them.
        Case{"e:/Новая папка/эллипс.mht", "e/Новая папка/эллипс.mht"},
        Case{"e:\\\\Новая папка\\\\.\\эллипс.mht", "e/Новая папка/эллипс.mht"},
        // ".." cannot climb above the drive's root, nor a drive-less path above the folder.
        Case{"e:\\..\\..\\etc\\passwd", "e/etc/passwd"},
        Case{"e:Новая папка\\..\\..\\x.mht", "e/x.mht"}, Case{"..\\x.mht", "x.mht"},
        Case{"\\a\\b.mht", "a/b.mht"},
        // Only an ASCII letter and a colon make a drive.
        Case{"я:\\a.mht", "я:/a.mht"}));

} // namespace
