// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace picturefiles {

namespace {

// Builds paths from two compile-time folders, reads whole files into memory, and turns bitmap
// bytes into header fields or a decoded image. Failed checks are recorded as non-fatal gtest
// expectations, so the caller still gets a default or empty result and carries on.
std::uint32_t little(const QByteArray &bytes, int at, int size)
{
    std::uint32_t value = 0;
    // Starts at the highest byte: 58 02 gives 0x02, then 0x0258 = 600.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

QString runtimeSource(const char *name)
{
    return QString::fromUtf8(CURVES_RUNTIME_SOURCE "/") + QString::fromUtf8(name);
}

QString runtimeCopy(const char *name)
{
    return QString::fromUtf8(CURVES_DATA_DIR "/") + QString::fromUtf8(name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly))
        << path.toStdString() << ": " << file.errorString().toStdString();
    return file.readAll();
}

BmpHeader bmpHeader(const QByteArray &bytes)
{
    BmpHeader header;
    constexpr int kInfoEnd = 14 + 40;
    EXPECT_GE(bytes.size(), kInfoEnd);
    // The expectation above does not stop the function, so this return keeps the fixed-offset
    // reads below inside the array.
    if (bytes.size() < kInfoEnd)
        return header;
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_GE(little(bytes, 14, 4), 40u) << "info header too small";
    header.width = static_cast<std::int32_t>(little(bytes, 18, 4));
    header.height = static_cast<std::int32_t>(little(bytes, 22, 4));
    header.bitsPerPixel = static_cast<std::uint16_t>(little(bytes, 28, 2));
    header.compression = little(bytes, 30, 4);
    header.paletteEntries = little(bytes, 46, 4);
    return header;
}

QImage bmpPixels(const QByteArray &bytes)
{
    QImage image = QImage::fromData(bytes, "BMP");
    EXPECT_FALSE(image.isNull()) << "not a readable bitmap";
    return image;
}

} // namespace picturefiles
