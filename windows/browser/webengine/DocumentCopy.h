// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace curves {

// The folder the environment names for temporary files when it is a folder this process can
// write to, /tmp otherwise: Qt names none for a missing one, and a path made from that would
// lie at the root of the file system.
QString usableTemporaryFolder();

// A document to copy: the name its copy takes, and its bytes.
struct NamedBytes {
    QString fileName;
    QByteArray bytes;
};

// A private copy of a document's bytes under a new folder of its own in `place` (mode 0700),
// the file made there afresh (never through a link or over a file already there) with mode
// 0600. The copy goes with the returned folder; nothing when it cannot be made whole.
std::unique_ptr<QTemporaryDir> writePrivateCopy(const QString &place, const NamedBytes &document);

} // namespace curves
