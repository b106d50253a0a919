// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <optional>

// A guard in front of Qt's BMP reader, which decodes truncated data, offsets past the end
// and corrupt RLE into pixels of uninitialised memory. It checks that everything the reader
// will touch is there and consistent; it does not decode.
namespace curves {

namespace {

constexpr qint64 kMaxSide = 8192;
constexpr qint64 kMaxPixels = qint64(4096) * 4096; // keeps a decoded picture near 64 MB
constexpr qint64 kMaxDensity = 1000000;            // pixels per metre, about 25000 dpi
constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kMasksAt = kFileHeaderSize + 40; // bit-field masks follow the 40-byte header

enum Compression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

class Bytes {
public:
    explicit Bytes(const QByteArray &bytes)
        : data_(reinterpret_cast<const uchar *>(bytes.constData())), size_(bytes.size())
    {
    }
    qint64 size() const { return size_; }
    bool has(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= size_ && count <= size_ - offset;
    }
    quint8 u8(qint64 offset) const { return data_[offset]; }
    quint16 u16(qint64 offset) const { return qFromLittleEndian<quint16>(data_ + offset); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(data_ + offset); }
    qint32 i32(qint64 offset) const { return qFromLittleEndian<qint32>(data_ + offset); }

private:
    const uchar *data_;
    qint64 size_;
};

struct Header {
    qint64 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0; // rows, whatever the direction
    bool topDown = false;
    quint32 planes = 0;
    quint32 bitsPerPixel = 0;
    quint32 compression = kRgb;
    qint64 imageSize = 0;
    qint64 densityX = 0;
    qint64 densityY = 0;
    qint64 colorsUsed = 0;
};

std::optional<Header> readHeader(const Bytes &file)
{
    if (!file.has(0, kFileHeaderSize + 4) || file.u8(0) != 'B' || file.u8(1) != 'M')
        return std::nullopt;
    Header h;
    h.headerSize = file.u32(kFileHeaderSize);
    if (!file.has(kFileHeaderSize, h.headerSize))
        return std::nullopt;
    const qint64 at = kFileHeaderSize + 4;
    if (h.headerSize == 12) { // OS/2 1.x
        h.width = file.u16(at);
        h.height = file.u16(at + 2);
        h.planes = file.u16(at + 4);
        h.bitsPerPixel = file.u16(at + 6);
        return h;
    }
    if (h.headerSize != 40 && h.headerSize != 52 && h.headerSize != 56 && h.headerSize != 64 &&
        h.headerSize != 108 && h.headerSize != 124)
        return std::nullopt;
    h.width = file.i32(at);
    const qint64 height = file.i32(at + 4);
    h.topDown = height < 0;
    h.height = h.topDown ? -height : height;
    h.planes = file.u16(at + 8);
    h.bitsPerPixel = file.u16(at + 10);
    h.compression = file.u32(at + 12);
    h.imageSize = file.u32(at + 16);
    h.densityX = file.i32(at + 20);
    h.densityY = file.i32(at + 24);
    h.colorsUsed = file.u32(at + 28);
    return h;
}

bool compressionFits(const Header &h)
{
    switch (h.compression) {
    case kRgb:
        return h.bitsPerPixel == 1 || h.bitsPerPixel == 2 || h.bitsPerPixel == 4 ||
               h.bitsPerPixel == 8 || h.bitsPerPixel == 16 || h.bitsPerPixel == 24 ||
               h.bitsPerPixel == 32;
    case kRle8:
        return h.bitsPerPixel == 8 && !h.topDown;
    case kRle4:
        return h.bitsPerPixel == 4 && !h.topDown;
    case kBitFields: // means Huffman coding in an OS/2 2.x header
        return h.headerSize != 64 && (h.bitsPerPixel == 16 || h.bitsPerPixel == 32);
    default:
        return false;
    }
}

// One run of set bits, inside the pixel, sharing none with the masks before it.
bool masksFit(const Bytes &file, const Header &h)
{
    const qint64 count = h.headerSize >= 56 ? 4 : 3;
    if (!file.has(kMasksAt, 4 * count))
        return false;
    const quint64 pixelBits = (quint64(1) << h.bitsPerPixel) - 1;
    quint64 taken = 0;
    for (qint64 i = 0; i < count; ++i) {
        const quint64 mask = file.u32(kMasksAt + 4 * i);
        const bool alpha = i == 3;
        if (mask == 0 && alpha)
            continue;
        const quint64 lowest = mask & (~mask + 1);
        const bool contiguous = mask != 0 && ((mask + lowest) & mask) == 0;
        if (!contiguous || (mask & ~pixelBits) != 0 || (mask & taken) != 0)
            return false;
        taken |= mask;
    }
    return true;
}

// Walks the RLE stream: every row filled exactly to its width, no row past the last, indices
// within the palette, and the end-of-bitmap mark inside the file after the last pixel. Qt
// leaves pixels that the runs skip (deltas, short rows, an early end) uninitialised, so a
// stream that skips any is refused.
bool rleFits(const Bytes &file, qint64 at, const Header &h, qint64 paletteCount)
{
    const bool four = h.compression == kRle4;
    const auto indexOk = [&](quint8 value) {
        return four ? (value >> 4) < paletteCount && (value & 15) < paletteCount
                    : value < paletteCount;
    };
    qint64 x = 0;
    qint64 y = 0;
    while (file.has(at, 2)) {
        const quint8 count = file.u8(at);
        const quint8 value = file.u8(at + 1);
        at += 2;
        if (count > 0) { // a run of one value
            x += count;
            if (y >= h.height || x > h.width || !indexOk(value))
                return false;
        } else if (value == 0) { // end of line
            if (x != h.width)
                return false;
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            return y == h.height || (y == h.height - 1 && x == h.width);
        } else if (value == 2) { // delta: skips pixels
            return false;
        } else { // literal pixels, padded to a 16-bit boundary
            const qint64 bytes = four ? (value + 1) / 2 : value;
            x += value;
            if (y >= h.height || x > h.width || !file.has(at, bytes))
                return false;
            for (qint64 i = 0; i < bytes; ++i) {
                if (!indexOk(file.u8(at + i)))
                    return false;
            }
            at += bytes + (bytes & 1);
        }
    }
    return false;
}

// Every palette index of an uncompressed picture names an entry that is there.
bool indicesFit(const Bytes &file, qint64 at, qint64 rowBytes, const Header &h, qint64 paletteCount)
{
    const quint32 bits = h.bitsPerPixel;
    if (bits > 8 || paletteCount >= (qint64(1) << bits))
        return true;
    for (qint64 row = 0; row < h.height; ++row, at += rowBytes) {
        for (qint64 x = 0; x < h.width; ++x) {
            const qint64 bit = x * bits;
            const quint8 byte = file.u8(at + bit / 8);
            const quint32 index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            if (index >= paletteCount)
                return false;
        }
    }
    return true;
}

// What the headers alone decide: the form of the pixels and the picture's size.
bool headerFits(const Header &h)
{
    if (h.planes != 1 || !compressionFits(h))
        return false;
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide ||
        h.width * h.height > kMaxPixels)
        return false;
    return h.densityX >= 0 && h.densityX <= kMaxDensity && h.densityY >= 0 &&
           h.densityY <= kMaxDensity;
}

qint64 rowBytesOf(const Header &h)
{
    return (h.width * h.bitsPerPixel + 31) / 32 * 4;
}

} // namespace

std::optional<BitmapExtent> bitmapExtent(const QByteArray &head)
{
    const Bytes file(head);
    const std::optional<Header> read = readHeader(file);
    if (!read || !headerFits(*read))
        return std::nullopt;
    const Header &h = *read;
    const qint64 pixelsAt = file.u32(10);
    const qint64 least = std::max({qint64(file.u32(2)), pixelsAt + 1, pixelsAt + h.imageSize});
    if (h.compression == kRle8 || h.compression == kRle4) {
        // A stream that fills every row takes at most two bytes a pixel (a run of one), two
        // a row for its end and two for the end of the picture.
        return BitmapExtent{least,
                            std::max(least, pixelsAt + 2 * h.width * h.height + 2 * h.height + 2)};
    }
    const qint64 whole = std::max(least, pixelsAt + rowBytesOf(h) * h.height);
    return BitmapExtent{whole, whole};
}

bool isAcceptedBitmap(const QByteArray &bytes)
{
    const Bytes file(bytes);
    const std::optional<Header> read = readHeader(file);
    if (!read || !headerFits(*read))
        return false;
    const Header &h = *read;
    const qint64 declaredSize = file.u32(2);
    const qint64 pixelsAt = file.u32(10);
    if (declaredSize > file.size())
        return false;
    if (h.compression == kBitFields && !masksFit(file, h))
        return false;

    const bool os2 = h.headerSize == 12;
    const qint64 entryBytes = os2 ? 3 : 4;
    const qint64 paletteAt = kFileHeaderSize + h.headerSize +
                             (h.compression == kBitFields && h.headerSize == 40 ? 12 : 0);
    const qint64 fullPalette = h.bitsPerPixel <= 8 ? qint64(1) << h.bitsPerPixel : 0;
    // An OS/2 palette has no count; Qt reads it whole whatever the pixel offset says.
    const qint64 paletteCount = os2 || h.colorsUsed == 0 ? fullPalette : h.colorsUsed;
    if (h.colorsUsed > 256 ||
        (fullPalette != 0 && (paletteCount < 1 || paletteCount > fullPalette)))
        return false;
    if (pixelsAt < paletteAt + paletteCount * entryBytes || pixelsAt >= file.size())
        return false;
    if (h.imageSize != 0 && !file.has(pixelsAt, h.imageSize))
        return false;

    if (h.compression == kRle8 || h.compression == kRle4)
        return rleFits(file, pixelsAt, h, paletteCount);
    const qint64 rowBytes = rowBytesOf(h);
    return file.has(pixelsAt, rowBytes * h.height) &&
           indicesFit(file, pixelsAt, rowBytes, h, paletteCount);
}

} // namespace curves
