// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks which of two folders is chosen for the run-time files, using real folders under a
// temporary root. A row lists what the working and the installed folder hold; makeFiles creates
// those files, then the test compares the returned path with the expected folder. The installed
// folder's own location is checked separately, from a path alone.
struct Choice {
    const char *name;
    std::vector<const char *> working;   // files in the working folder
    std::vector<const char *> installed; // files in the installed data folder; empty: no folder
    bool installedChosen;
};

// An empty list creates nothing, not even the folder. A failed ASSERT here leaves just this
// helper, not the calling test.
void makeFiles(const QString &folder, const std::vector<const char *> &files)
{
    for (const char *file : files) {
        const QString path = folder + u'/' + QString::fromUtf8(file);
        // Creates the parent folders too, as "e/Новая папка/..." needs them.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        // The files stay empty, so the choice can depend on their names alone.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
    }
}

void PrintTo(const Choice &choice, std::ostream *out)
{
    *out << choice.name;
}

class DataFolderChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(DataFolderChoice, PrefersTheWorkingFolderWhenItHoldsAnyRunTimeFile)
{
    const QTemporaryDir root;
    const QString working = root.filePath(QStringLiteral("работа"));
    const QString installed = root.filePath(QStringLiteral("share/curves"));
    ASSERT_TRUE(QDir().mkpath(working));
    makeFiles(working, GetParam().working);
    makeFiles(installed, GetParam().installed);

    EXPECT_EQ(curves::dataFolder(working, installed),
              GetParam().installedChosen ? installed : working);
}

const std::vector<const char *> kAllFiles = {"фон2.bmp", "фон3.bmp", "спутник2.bmp", "1.txt",
                                             "e/Новая папка/окружность.mht"};

// One run-time file in the working folder is enough to keep it. "фон.bmp" and "notes.txt" are near
// misses that do not count. With no run-time file in either folder the working one is still
// expected.
INSTANTIATE_TEST_SUITE_P(
    App, DataFolderChoice,
    testing::Values(Choice{"RulesOnly", {"1.txt"}, kAllFiles, false},
                    Choice{"OnePicture", {"спутник2.bmp"}, kAllFiles, false},
                    Choice{"OneDocument", {"e/Новая папка/эллипс.mht"}, kAllFiles, false},
                    Choice{"NoRunTimeFile",
                           {"notes.txt", "e/Новая папка/notes.txt", "фон.bmp"},
                           kAllFiles,
                           true},
                    Choice{"EmptyWorkingFolder", {}, kAllFiles, true},
                    Choice{"NothingInstalled", {}, {}, false},
                    Choice{"InstalledFolderEmptyOfRunTimeFiles", {}, {"README"}, false}),
    [](const testing::TestParamInfo<Choice> &info) { return std::string(info.param.name); });

TEST(InstalledDataFolder, LiesBesideTheProgramsFolder)
{
    EXPECT_EQ(curves::installedDataFolder(QStringLiteral("/opt/школа/bin")),
              QStringLiteral("/opt/школа/share/curves"));
}

} // namespace
