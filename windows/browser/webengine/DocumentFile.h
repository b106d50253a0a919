// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace curves {

// Whether bytes are a whole web archive: MIME headers naming a multipart type and its
// boundary, then a body that ends with that boundary's closing delimiter. A file cut short
// lacks the closing delimiter; random bytes or an empty file lack the headers.
bool isWholeWebArchive(const QByteArray &bytes);

// The bytes of the file at a path, read once, if they can be handed to the engine: a regular
// file, readable without blocking, of a document's size at most, holding a whole web archive.
// Anything else (missing, a folder, a pipe, unreadable, empty, cut short, huge, not an archive)
// is never handed over, so the engine neither blocks on it nor shows a listing or a blank page
// for it.
std::optional<QByteArray> readShowableDocument(const QString &path);

// The line shown in the browser's place when a document cannot be shown: which document,
// and the folder where it is looked for.
QString documentNotice(const QString &absolutePath);

} // namespace curves
