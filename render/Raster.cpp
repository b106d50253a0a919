// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <algorithm>
#include <cstring>

namespace curves {

void copyClipped(const QImage &source, QImage &target, qint64 x, qint64 y, CopyMode mode)
{
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 top = std::max<qint64>(y, 0);
    const qint64 right = std::min<qint64>(x + source.width(), target.width());
    const qint64 bottom = std::min<qint64>(y + source.height(), target.height());
    if (left >= right || top >= bottom)
        return;

    const int width = static_cast<int>(right - left);
    const int sourceX = static_cast<int>(left - x);
    for (qint64 row = top; row < bottom; ++row) {
        const auto *from =
            reinterpret_cast<const QRgb *>(source.constScanLine(static_cast<int>(row - y))) +
            sourceX;
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(static_cast<int>(row))) + left;
        if (mode == CopyMode::Source) {
            std::memcpy(to, from, sizeof(QRgb) * static_cast<size_t>(width));
            continue;
        }
        // Written whether kept or not, so that the compiler can copy many pixels at a time.
        for (int i = 0; i < width; ++i)
            to[i] = qAlpha(from[i]) != 0 ? from[i] : to[i];
    }
}

} // namespace curves
