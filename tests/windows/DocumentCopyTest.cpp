// SPDX-License-Identifier: GPL-3.0-or-later
// Where the browser puts the private copy of a document, and how.
#include "DocumentCopy.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DocumentCopy, ATemporaryFolderThatCannotBeUsedGivesWayToTmp)
{
    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    // Canonical, so the expected string stays the same even if the answer comes back with symbolic
    // links resolved.
    const QString usable = QDir(run.path()).canonicalPath();
    QFile file(run.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray saved = qgetenv("TMPDIR");
    // The variable belongs to the whole process, so without this later tests would run with the
    // last case's value.
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", saved); });

    // Each row gives a TMPDIR value and the folder expected back: only the existing folder is
    // returned as it is, the rest give /tmp.
    const struct {
        const char *what;
        QString tmpdir;
        QString folder;
    } cases[] = {
        {"a writable folder", usable, usable},
        {"a missing folder", run.filePath(QStringLiteral("missing")), QStringLiteral("/tmp")},
        {"a missing folder at the root", QStringLiteral("/curves-no-such-folder"),
         QStringLiteral("/tmp")},
        {"a file", file.fileName(), QStringLiteral("/tmp")},
        {"empty", QString(), QStringLiteral("/tmp")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("TMPDIR", QFile::encodeName(c.tmpdir));
        EXPECT_EQ(curves::usableTemporaryFolder(), c.folder);
    }
    // Asking must not create the missing folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(run.filePath(QStringLiteral("missing"))));
}

TEST(DocumentCopy, IsPrivateWholeAndGoesWithItsFolder)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QByteArray bytes(100000, 'x');
    // Kept outside the block so that the path can still be checked once the folder's owner is
    // gone.
    QString folderPath;
    {
        const auto folder =
            curves::writePrivateCopy(place.path(), {QStringLiteral("эллипс.mht"), bytes});
        ASSERT_NE(folder, nullptr);
        folderPath = folder->path();
        const QString copy = folder->filePath(QStringLiteral("эллипс.mht"));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &info), 0);
        // The mask drops the file type from st_mode but keeps the set-id and sticky bits, so 0600
        // means owner read and write and nothing more.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(folderPath).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        QFile read(copy);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.readAll(), bytes);
    }
    // The returned pointer went out of scope with the block, taking the folder and its copy off
    // the disk.
    EXPECT_FALSE(QFileInfo::exists(folderPath));
    // A parent that does not exist yields null, so callers must check the result before using it.
    EXPECT_EQ(curves::writePrivateCopy(place.filePath(QStringLiteral("missing")),
                                       {QStringLiteral("эллипс.mht"), bytes}),
              nullptr);
}

} // namespace
