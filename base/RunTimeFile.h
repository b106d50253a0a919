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

// A file named relative to the working directory, open for reading in steps: what a step has
// read tells how much more the next may read. A file that cannot be opened or read throws
// Error with "Cannot open file "<absolute path>". <reason>", the reason being the system's text
// for the failure without trailing blanks, line breaks or full stops. Never blocks on a pipe
// or device and never reads past what is asked.
class RunTimeFile {
public:
    explicit RunTimeFile(const QString &name);
    ~RunTimeFile();
    RunTimeFile(const RunTimeFile &) = delete;
    RunTimeFile &operator=(const RunTimeFile &) = delete;

    bool regular() const { return regular_; }
    // The size the system gave the file when it was opened: 0 for a pipe or a device.
    qint64 size() const { return size_; }

    // Appends to bytes at most maxBytes more of the file, as much as there is now; gives how
    // many it appended.
    qint64 readMore(QByteArray &bytes, qint64 maxBytes);

private:
    QString name_;
    int fd_ = -1;
    bool regular_ = false;
    qint64 size_ = 0;
};

// Reads at most maxBytes of the file named relative to the working directory, as above.
FileBytes readRunTimeFile(const QString &name, qint64 maxBytes);

} // namespace curves
