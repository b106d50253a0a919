// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace curves::print {

// Writes `bytes` to the file at `path` whole or not at all: into a temporary file beside it,
// renamed over it once complete, so that a full disk or a failure halfway leaves no
// half-written file and an earlier file of that name as it was. Returns the message for the
// user when it fails (a folder that cannot be written, a full disk), empty when saved.
QString saveWhole(const QString &path, const QByteArray &bytes);

} // namespace curves::print
