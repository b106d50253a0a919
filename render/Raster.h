// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

namespace curves {

// Every raster the compositor keeps, and every in-memory surface, uses this one format, so
// copies between them are plain row copies. Key-coloured sprite pixels have alpha 0.
constexpr QImage::Format kRasterFormat = QImage::Format_ARGB32_Premultiplied;

// Left, top, right, bottom with right = left + width. 64-bit, so that a position anywhere in
// the 32-bit range plus a sprite size never overflows.
struct PixelRect {
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = 0;
    qint64 bottom = 0;

    static PixelRect bounds(qint64 x, qint64 y, qint64 width, qint64 height)
    {
        return {x, y, x + width, y + height};
    }
    bool operator==(const PixelRect &other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

// How copyClipped treats source pixels.
enum class CopyMode {
    Source, // every pixel replaces the target's, transparent ones included
    Keyed,  // pixels with alpha 0 leave the target unchanged
};

// Copies source (kRasterFormat) into target (kRasterFormat) with source's top-left corner
// at (x, y) of target; whatever falls outside target is skipped. Allocates nothing.
void copyClipped(const QImage &source, QImage &target, qint64 x, qint64 y, CopyMode mode);

} // namespace curves
