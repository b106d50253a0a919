// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite is drawn with the colour of its pixel (1, 1) left out: that colour must be
// the background around the satellite and nothing inside it.

#include "PictureFiles.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace picturefiles;

namespace {

class Sprite : public testing::Test {
protected:
    QByteArray bytes = bytesOf(runtimeSource("спутник2.bmp"));
    QImage image = bmpPixels(bytes).convertToFormat(QImage::Format_RGB32);
    QRgb key = image.isNull() ? 0 : image.pixel(1, 1);
};

TEST_F(Sprite, IsATrueColourBitmapOfSatelliteSize)
{
    const BmpHeader header = bmpHeader(bytes);
    EXPECT_EQ(header.bitsPerPixel, 24);
    for (int side : {image.width(), image.height()}) {
        EXPECT_GE(side, 24);
        EXPECT_LE(side, 40);
    }
    EXPECT_GE(std::max(image.width(), image.height()), 30);
}

// Every key-coloured pixel is reachable from the border through key-coloured pixels: a
// key pixel enclosed by the satellite would show as a hole in it.
TEST_F(Sprite, KeyColourOnlySurroundsTheSatellite)
{
    const int w = image.width(), h = image.height();
    ASSERT_GT(w, 2);
    std::vector<bool> outside(static_cast<std::size_t>(w) * h, false);
    std::vector<QPoint> stack;
    for (int x = 0; x < w; ++x) {
        stack.push_back({x, 0});
        stack.push_back({x, h - 1});
    }
    for (int y = 0; y < h; ++y) {
        stack.push_back({0, y});
        stack.push_back({w - 1, y});
    }
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || outside[p.y() * w + p.x()] ||
            image.pixel(p) != key)
            continue;
        outside[p.y() * w + p.x()] = true;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            stack.push_back(p + d);
    }
    int satellite = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (image.pixel(x, y) == key)
                EXPECT_TRUE(outside[y * w + x])
                    << "key colour inside the satellite at " << x << "," << y;
            else
                ++satellite;
        }
    }
    EXPECT_GT(satellite, w * h / 5) << "too little satellite to see";
}

// Edges blend towards dark space: a pixel merely close to the key would show a fringe of
// the key colour around the satellite on the star field.
TEST_F(Sprite, NoSatellitePixelIsNearTheKeyColour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == key)
                continue;
            const int distance = std::abs(qRed(c) - qRed(key)) + std::abs(qGreen(c) - qGreen(key)) +
                                 std::abs(qBlue(c) - qBlue(key));
            EXPECT_GT(distance, 120) << "fringe pixel at " << x << "," << y;
        }
    }
}

} // namespace
