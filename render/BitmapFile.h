// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace curves {

struct Bitmap {
    QImage image;
    int bitsPerPixel = 0; // as the file's header states it
};

// Reads a Windows bitmap named relative to the working directory. A file that cannot be
// opened throws Error("Cannot open file \"<absolute path>\". <reason>"); one that is not an
// accepted bitmap (isAcceptedBitmap) throws Error("Bitmap image is not valid"). The image keeps the
// file's depth and palette as decoded.
Bitmap loadBitmap(const QString &name);

// The same for bytes already read.
Bitmap decodeBitmap(const QByteArray &bytes);

// True when the headers and the pixel data agree with each other and with the file's
// length, so the decoder reads nothing that is not there. Checks, does not decode.
bool isAcceptedBitmap(const QByteArray &bytes);

// The first bytes of a file that hold every header bitmapExtent reads.
constexpr qint64 kBitmapHeadBytes = 14 + 124;

struct BitmapExtent {
    qint64 least = 0; // bytes the file must hold for its headers to be true
    qint64 most = 0;  // bytes past which its picture cannot reach
};

// From the file's first kBitmapHeadBytes bytes (all of a shorter file) alone, before any pixel
// is read: nothing when its headers are not an accepted bitmap's.
std::optional<BitmapExtent> bitmapExtent(const QByteArray &head);

} // namespace curves
