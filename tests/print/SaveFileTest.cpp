// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all, into folders that take it, refuse it or run out of room.
#include "SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using curves::print::saveWhole;

// Runs saveWhole against folders that accept, refuse, lack room or do not exist, and checks both
// the message it returns and what the folder holds afterwards. Each Case reaches the SaveWhole
// fixture, whose folder() turns the Folder value into a real path; an empty path means the case is
// skipped. An empty message stands for a successful save. The full disk is taken from
// CURVES_FULL_DIR, and the last test uses it to save twice under one name and expect the first
// content to survive.
enum class Folder { Writable, ReadOnly, Full, Missing };

struct Case {
    const char *name;
    Folder folder;
    QString message; // what the user is told, in part; empty when saved
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"Writable", Folder::Writable, {}},
    {"ReadOnly", Folder::ReadOnly, QStringLiteral("нельзя записывать")},
    {"Full", Folder::Full, QStringLiteral("не хватает места")},
    {"Missing", Folder::Missing, QStringLiteral("нет")},
};

// More than the small disk holds.
QByteArray payload()
{
    return QByteArray(256 * 1024, 'x');
}

class SaveWhole : public ::testing::TestWithParam<Case> {
protected:
    // The folder of the case's kind, or empty where this run cannot make one.
    QString folder(Folder kind)
    {
        switch (kind) {
        case Folder::Writable:
            return own_.path();
        case Folder::Missing:
            return own_.filePath(QStringLiteral("нет такой"));
        case Folder::Full:
            // An unset variable gives an empty string, which makes the test skip this case.
            return qEnvironmentVariable("CURVES_FULL_DIR");
        case Folder::ReadOnly:
            if (QString mounted = qEnvironmentVariable("CURVES_READONLY_DIR"); !mounted.isEmpty())
                return mounted;
            // Permissions hold for anyone but root.
            if (::geteuid() == 0)
                return {};
            QDir(own_.path()).mkdir(QStringLiteral("ro"));
            // Read and execute without write still let the test list the folder, while creating an
            // entry in it fails for an ordinary user.
            QFile::setPermissions(own_.filePath(QStringLiteral("ro")),
                                  QFile::ReadOwner | QFile::ExeOwner);
            return own_.filePath(QStringLiteral("ro"));
        }
        // Each enumerator returns above, so only a value outside the enum gets here.
        return {};
    }

    // Made anew for each test, so a successful save finds it empty and "ro" never exists
    // beforehand.
    QTemporaryDir own_;
};

TEST_P(SaveWhole, SavesTheWholeFileOrTellsWhyAndLeavesNothing)
{
    const Case &c = GetParam();
    const QString place = folder(c.folder);
    if (place.isEmpty())
        GTEST_SKIP() << "this run cannot make such a folder (see with-small-disks.sh)";
    const QString path = QDir(place).filePath(QStringLiteral("Эллипс — задачи.pdf"));
    // Hidden entries are listed too, so a leftover temporary file with a dot name would be
    // noticed. A missing folder simply lists as empty both times.
    const QStringList before =
        QDir(place).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString message = saveWhole(path, payload());

    const QStringList after =
        QDir(place).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (c.message.isEmpty()) {
        EXPECT_EQ(message, QString());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), payload());
        EXPECT_EQ(after, QStringList{QStringLiteral("Эллипс — задачи.pdf")});
    } else {
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Эллипс — задачи.pdf")))
            << message.toStdString();
        // Compared with the earlier listing and not with an empty one, because a folder named by
        // the environment may already hold entries.
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(, SaveWhole, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SaveWholeOverAnEarlierFile, KeepsTheEarlierOneWhenTheNewCannotBeWritten)
{
    const QString full = qEnvironmentVariable("CURVES_FULL_DIR");
    if (full.isEmpty())
        GTEST_SKIP() << "needs the small disk of with-small-disks.sh";
    const QString path = QDir(full).filePath(QStringLiteral("лист.pdf"));
    // Seven bytes must fit on the small disk; the 256 KiB of payload() afterwards must not.
    ASSERT_EQ(saveWhole(path, QByteArray("earlier")), QString());
    EXPECT_FALSE(saveWhole(path, payload()).isEmpty());
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(full).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("лист.pdf")});
    // This folder is not a QTemporaryDir of the test, so nothing else here removes the file.
    QFile::remove(path);
}

} // namespace
