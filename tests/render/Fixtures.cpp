// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace curves::test {

// Moves a test into its own temporary folder and back, and makes or reads the files it works on.
// SetUp stores the working directory before switching, because TearDown needs it to return.
// bmpFile assembles picture bytes in memory, writeFile puts bytes on disk under the folder, and
// readFile loads a whole file.
void InTemporaryFolder::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
}

void InTemporaryFolder::TearDown()
{
    // Leaves the folder before folder_ is destroyed and deletes it.
    QDir::setCurrent(previous_);
}

void InTemporaryFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(pathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void InTemporaryFolder::writeBitmap(const QString &name, const QImage &image) const
{
    ASSERT_TRUE(image.save(pathOf(name), "BMP"));
}

namespace {

void put16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

QByteArray bmpFile(int width, int height, int bitsPerPixel, int compression, int paletteSize,
                   const QByteArray &pixels)
{
    // Two palette entries put the pixels at 14 + 40 + 8 = 62.
    const int pixelsAt = 14 + 40 + 4 * paletteSize;
    QByteArray bytes(pixelsAt, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<quint32>(pixelsAt + pixels.size()));
    put32(bytes, 10, static_cast<quint32>(pixelsAt));
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<quint32>(width));
    put32(bytes, 22, static_cast<quint32>(height));
    put16(bytes, 26, 1);
    put16(bytes, 28, static_cast<quint16>(bitsPerPixel));
    put32(bytes, 30, static_cast<quint32>(compression));
    put32(bytes, 34, static_cast<quint32>(pixels.size()));
    put32(bytes, 46, static_cast<quint32>(paletteSize));
    for (int i = 0; i < paletteSize; ++i) {
        // Spreads the greys evenly: 2 entries give 0 and 255, 16 go up in steps of 17. One entry
        // divides by 1 instead of 0 and is black.
        const char grey = static_cast<char>(i * 255 / std::max(1, paletteSize - 1));
        bytes[54 + 4 * i] = grey;
        bytes[55 + 4 * i] = grey;
        bytes[56 + 4 * i] = grey;
    }
    return bytes + pixels;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace curves::test
