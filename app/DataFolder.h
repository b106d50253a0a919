// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace curves {

// Whether the folder holds any of the files the program reads at run time: its pictures,
// its rules text or a reference document.
bool holdsRunTimeFiles(const QString &folder);

// The folder to read the run-time files from: the working folder when it holds any of them
// (a user's own pictures, or a build's data folder), otherwise the installed data folder when
// that holds any; with neither, the working folder, so errors name the files where the user
// started the program.
QString dataFolder(const QString &workingFolder, const QString &installedFolder);

// The installed data folder of a program that lives in programFolder: ../share/curves.
QString installedDataFolder(const QString &programFolder);

// Makes the data folder the working directory, for the program in programFolder.
void enterDataFolder(const QString &programFolder);

} // namespace curves
