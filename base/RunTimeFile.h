// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace curves {

struct FileBytes {
    QByteArray bytes;
    bool complete = true; // false when the file holds more than the cap allowed to read
    bool regular = false; // a regular file, not a pipe, device or socket
};

// Reads at most maxBytes of the file named relative to the working directory. A file that
// cannot be opened or read throws Error with "Cannot open file "<absolute path>". <reason>",
// the reason being the system's text for the failure without trailing blanks, line breaks
// or full stops. Never blocks on a pipe or device and never reads past the cap.
FileBytes readRunTimeFile(const QString &name, qint64 maxBytes);

} // namespace curves
