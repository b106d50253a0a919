// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace curves {

// Chooses where the program reads its files: enterDataFolder hands the current path and the
// installed path to dataFolder, which probes them with holdsRunTimeFiles, and the result becomes
// the current directory, where relative names resolve.
bool holdsRunTimeFiles(const QString &folder)
{
    const QDir dir(folder);
    for (const char *name : {"фон2.bmp", "фон3.bmp", "спутник2.bmp", "1.txt"}) {
        if (QFileInfo::exists(dir.filePath(QString::fromUtf8(name))))
            return true;
    }
    const QDir documents(dir.filePath(QStringLiteral("e/Новая папка")));
    return !documents.entryList({QStringLiteral("*.mht")}, QDir::Files).isEmpty();
}

QString dataFolder(const QString &workingFolder, const QString &installedFolder)
{
    if (!holdsRunTimeFiles(workingFolder) && holdsRunTimeFiles(installedFolder))
        return installedFolder;
    return workingFolder;
}

QString installedDataFolder(const QString &programFolder)
{
    // For /usr/bin this gives /usr/share/curves; cleanPath resolves the ".." in the text alone.
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/curves"));
}

void enterDataFolder(const QString &programFolder)
{
    QDir::setCurrent(dataFolder(QDir::currentPath(), installedDataFolder(programFolder)));
}

} // namespace curves
