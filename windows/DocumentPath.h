// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace curves {

// Maps a document path written with a drive letter ("e:\Новая папка\эллипс.mht") to the
// path to open: drive X is the folder "x" in the working directory, next to the other
// run-time files; a drive-relative path
// ("e:Новая папка\...") resolves against that drive's root, the only current directory a
// drive has here. "\" and "/" both separate, and ".." stops at the drive's root (or, for a
// path without a drive, at the working directory), so a path cannot leave its folder.
QString documentPath(const QString &written);

} // namespace curves
