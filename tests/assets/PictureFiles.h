// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

// Reading the committed pictures for the tests: raw bytes, BMP headers, decoded images.
namespace picturefiles {

// A file under assets/runtime/ in the source tree.
QString runtimeSource(const char *name);
// The same file's copy in the folder the program runs in.
QString runtimeCopy(const char *name);

QByteArray bytesOf(const QString &path);

struct BmpHeader {
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: rows stored bottom-up
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t paletteEntries = 0; // as stored; 0 means the full 2^bits for 8-bit pictures
};

// Parses the file and info headers of a Windows bitmap; fails the calling test on anything
// that is not one.
BmpHeader bmpHeader(const QByteArray &bytes);

// Decodes a BMP file's pixels.
QImage bmpPixels(const QByteArray &bytes);

} // namespace picturefiles
