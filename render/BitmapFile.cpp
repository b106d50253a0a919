// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapFile.h"

#include "Error.h"
#include "RunTimeFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace curves {

namespace {

// Loads a bitmap by reading its bytes up to a size limit, checking them and then letting Qt decode
// them. Loading by name ends in decodeBitmap too, so Qt's reader gets no bytes that failed the
// check. An incomplete read, a failed check and a null image give the same error.
constexpr const char *kInvalidBitmap = "Bitmap image is not valid";
// Larger than any picture the check accepts (4096 x 4096 at 32 bits) with its headers.
constexpr qint64 kMaxFileBytes = qint64(80) * 1024 * 1024;

int statedBitsPerPixel(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    // Reads without testing the length, so the bytes must have passed isAcceptedBitmap. A 12-byte
    // header has 16-bit sides, which puts the depth at 14 + 4 + 6 = 24 instead of 28.
    const bool os2 = qFromLittleEndian<quint32>(data + 14) == 12;
    return qFromLittleEndian<quint16>(data + (os2 ? 24 : 28));
}

} // namespace

Bitmap decodeBitmap(const QByteArray &bytes)
{
    if (!isAcceptedBitmap(bytes))
        throw Error(kInvalidBitmap);
    QByteArray data = bytes; // QBuffer wants a mutable array; shares, copies nothing
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    Bitmap bitmap{reader.read(), statedBitsPerPixel(bytes)};
    if (bitmap.image.isNull())
        throw Error(kInvalidBitmap);
    return bitmap;
}

Bitmap loadBitmap(const QString &name)
{
    RunTimeFile file(name);
    QByteArray bytes;
    file.readMore(bytes, kBitmapHeadBytes);
    // Refused before a pixel is read when the headers claim more than the file holds or than
    // any accepted picture takes. A pipe or a device, which can give bytes without end, holds
    // nothing by its size.
    const std::optional<BitmapExtent> extent = bitmapExtent(bytes);
    if (!extent || extent->least > kMaxFileBytes || file.size() < extent->least)
        throw Error(kInvalidBitmap);
    file.readMore(bytes, std::min(extent->most, kMaxFileBytes) - bytes.size());
    return decodeBitmap(bytes);
}

} // namespace curves
