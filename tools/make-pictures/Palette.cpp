// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

// Reduces a picture to at most 256 colours in two steps. medianCut counts the colours as Weighted
// entries and splits them into boxes, whose averages become the palette. toIndexed8 then goes
// through the pixels row by row, takes the nearest entry for each and passes the remaining error
// on to pixels not yet visited. Black is entry 0 and stays out of the counting.
struct Weighted {
    QRgb colour;
    long long count;
};

using Box = std::vector<Weighted>;

int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Widest colour axis of a box and how wide it is.
std::pair<int, int> widestAxis(const Box &box)
{
    // The limits start reversed so that the first colour sets both. On a tie the earlier axis
    // wins.
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (const Weighted &w : box) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], channel(w.colour, axis));
            high[axis] = std::max(high[axis], channel(w.colour, axis));
        }
    }
    int best = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (high[axis] - low[axis] > high[best] - low[best])
            best = axis;
    }
    return {best, high[best] - low[best]};
}

// Weighted by pixel count, so the box must not be empty; medianCut skips such boxes.
QRgb average(const Box &box)
{
    double r = 0, g = 0, b = 0, n = 0;
    for (const Weighted &w : box) {
        r += qRed(w.colour) * double(w.count);
        g += qGreen(w.colour) * double(w.count);
        b += qBlue(w.colour) * double(w.count);
        n += double(w.count);
    }
    return qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

QVector<QRgb> medianCut(const QImage &picture)
{
    QHash<QRgb, long long> histogram;
    for (int y = 0; y < picture.height(); ++y) {
        // Reading whole QRgb values needs four-byte pixels, which toIndexed8 ensures by converting
        // to RGB32 first.
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] & 0xffffff) != 0)
                ++histogram[line[x] | 0xff000000];
        }
    }
    std::vector<Box> boxes(1);
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        boxes[0].push_back({it.key(), it.value()});
    // QHash promises no order, so without this sort the result could differ between runs.
    std::sort(boxes[0].begin(), boxes[0].end(),
              [](const Weighted &a, const Weighted &b) { return a.colour < b.colour; });
    // 255 boxes and black fill the 256 values of an 8-bit index.
    while (boxes.size() < 255) {
        // Boxes with fewer than two colours rank as -1, below all others. If one still comes out
        // on top, nothing is left to split; this also covers the empty box of an all-black
        // picture.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return (a.size() < 2 ? -1 : widestAxis(a).second) <
                   (b.size() < 2 ? -1 : widestAxis(b).second);
        });
        if (widest->size() < 2)
            break;
        const int axis = widestAxis(*widest).first;
        std::sort(widest->begin(), widest->end(), [axis](const Weighted &a, const Weighted &b) {
            return channel(a.colour, axis) != channel(b.colour, axis)
                       ? channel(a.colour, axis) < channel(b.colour, axis)
                       : a.colour < b.colour;
        });
        long long total = 0;
        for (const Weighted &w : *widest)
            total += w.count;
        long long half = 0;
        std::size_t split = 0;
        // Counts 5, 3, 2 split after the first, since 5 is half of 10. With 8, 1, 1 the loop stops
        // at once, and the max() below still leaves one colour in the lower box. The upper box
        // keeps at least one too.
        while (split + 1 < widest->size() && half + (*widest)[split].count <= total / 2)
            half += (*widest)[split++].count;
        split = std::max<std::size_t>(split, 1);
        // Copied before the old box is cut short. push_back may move the boxes, so widest is not
        // used after it.
        Box upper(widest->begin() + static_cast<long>(split), widest->end());
        widest->resize(split);
        boxes.push_back(std::move(upper));
    }
    QVector<QRgb> palette{qRgb(0, 0, 0)};
    for (const Box &box : boxes) {
        if (!box.empty())
            palette.push_back(average(box));
    }
    return palette;
}

int nearest(const QVector<QRgb> &palette, int r, int g, int b)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g,
                   db = qBlue(palette[i]) - b;
        // Green counts most and blue least: 10 steps off cost 400 in green but 200 in blue. On a
        // tie the lower index stays.
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QImage toIndexed8(const QImage &picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QVector<QRgb> palette = medianCut(source);
    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    const int w = source.width();
    // Error carried to this row and the next, per channel.
    std::vector<std::array<double, 3>> current(static_cast<std::size_t>(w) + 2),
        next(current.size());
    // Remembers the entry chosen for a colour, which saves searching the palette again.
    QHash<QRgb, int> cache;
    for (int y = 0; y < source.height(); ++y) {
        std::fill(next.begin(), next.end(), std::array<double, 3>{0, 0, 0});
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = result.scanLine(y);
        for (int x = 0; x < w; ++x) {
            std::array<double, 3> want{};
            for (int c = 0; c < 3; ++c)
                want[c] = std::clamp(channel(in[x], c) + current[x + 1][c], 0.0, 255.0);
            const QRgb key = qRgb(int(std::lround(want[0])), int(std::lround(want[1])),
                                  int(std::lround(want[2])));
            auto found = cache.constFind(key);
            const int index =
                found != cache.cend()
                    ? *found
                    : *cache.insert(key, nearest(palette, qRed(key), qGreen(key), qBlue(key)));
            out[x] = static_cast<uchar>(index);
            // Slot x + 1 belongs to pixel x, so the spare slots at both ends take the error that
            // falls off the edges. The shares add up to 16/16: an error of 16 gives 7 to the right
            // and 3, 5 and 1 below.
            for (int c = 0; c < 3; ++c) {
                const double error = want[c] - channel(palette[index], c);
                current[x + 2][c] += error * 7 / 16;
                next[x][c] += error * 3 / 16;
                next[x + 1][c] += error * 5 / 16;
                next[x + 2][c] += error * 1 / 16;
            }
        }
        // The row below becomes the current one; the old buffer is cleared at the top of the loop.
        std::swap(current, next);
    }
    return result;
}

} // namespace pictures
