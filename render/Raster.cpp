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
    // The lines found from the first: asking for each line by number makes the target check
    // on every line whether it is shared.
    const auto *from =
        source.constBits() + (top - y) * source.bytesPerLine() + (left - x) * qint64(sizeof(QRgb));
    auto *to = target.bits() + top * target.bytesPerLine() + left * qint64(sizeof(QRgb));
    for (qint64 row = top; row < bottom;
         ++row, from += source.bytesPerLine(), to += target.bytesPerLine()) {
        if (mode == CopyMode::Source) {
            std::memcpy(to, from, sizeof(QRgb) * static_cast<size_t>(width));
            continue;
        }
        const auto *kept = reinterpret_cast<const QRgb *>(from);
        auto *line = reinterpret_cast<QRgb *>(to);
        // Written whether kept or not, so that the compiler can copy many pixels at a time.
        for (int i = 0; i < width; ++i)
            line[i] = qAlpha(kept[i]) != 0 ? kept[i] : line[i];
    }
}

} // namespace curves
