// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time backgrounds are sampled for the patches restored behind the sprite, so they
// must match the built-in pictures the windows show; and Earth must sit where the sprite's
// paths go round it.

#include "PictureFiles.h"

#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace picturefiles;

namespace {

QImage rgb(const QByteArray &bmp)
{
    return bmpPixels(bmp).convertToFormat(QImage::Format_RGB32);
}

QSize spriteSize()
{
    return bmpPixels(bytesOf(runtimeSource("спутник2.bmp"))).size();
}

TEST(Backgrounds, DemonstrationFileIsTheBuiltInPicture)
{
    const QImage shown = rgb(bytesOf(":/curves/demo.bmp"));
    const QImage sampled = rgb(bytesOf(runtimeSource("фон2.bmp")));
    ASSERT_EQ(shown.size(), sampled.size());
    EXPECT_TRUE(shown == sampled);
}

// The window shows the built-in picture from client x = 8 but samples the file from x = 0.
TEST(Backgrounds, TransformationFileIsTheBuiltInPictureShiftedRightBy8)
{
    const QImage shown = rgb(bytesOf(":/curves/transform.bmp"));
    const QImage sampled = rgb(bytesOf(runtimeSource("фон3.bmp")));
    ASSERT_EQ(shown.size(), sampled.size());
    int mismatches = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 8; x < shown.width(); ++x)
            mismatches += shown.pixel(x - 8, y) != sampled.pixel(x, y);
    }
    EXPECT_EQ(mismatches, 0);
    // Shifted, not identical: a star field is never invariant under an 8-pixel move.
    EXPECT_FALSE(shown == sampled);
}

// Earth is the one large bright patch of the sky; stars are a few pixels each. Its centre
// is that of the patch's bounds: the halo round the disc is lit evenly, the disc is not.
std::vector<bool> earthMask(const QImage &sky, QPointF *centre)
{
    const int w = sky.width(), h = sky.height();
    auto bright = [&](int x, int y) {
        const QRgb c = sky.pixel(x, y);
        return std::max({qRed(c), qGreen(c), qBlue(c)}) > 40;
    };
    std::vector<int> label(static_cast<std::size_t>(w) * h, -1);
    std::vector<int> best;
    int next = 0;
    for (int start = 0; start < w * h; ++start) {
        if (label[start] >= 0 || !bright(start % w, start / w))
            continue;
        std::vector<int> component{start}, stack{start};
        label[start] = next;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + d.x(), ny = y + d.y();
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || label[ny * w + nx] >= 0 ||
                    !bright(nx, ny))
                    continue;
                label[ny * w + nx] = next;
                component.push_back(ny * w + nx);
                stack.push_back(ny * w + nx);
            }
        }
        if (component.size() > best.size())
            best = std::move(component);
        ++next;
    }
    std::vector<bool> mask(label.size(), false);
    QRect bounds;
    for (int at : best) {
        mask[at] = true;
        bounds |= QRect(at % w, at / w, 1, 1);
    }
    *centre = QRectF(bounds).center();
    return mask;
}

struct Path {
    const char *name;
    const char *background; // run-time file, sampled from client (0, 0)
    QPointF centre;         // of the sprite's top-left corner
    double rx, ry;
    bool earthAtCentre; // the path is centred on Earth, not just round it
};

void PrintTo(const Path &p, std::ostream *out)
{
    *out << p.name;
}

class EarthUnderPaths : public testing::TestWithParam<Path> {};

TEST_P(EarthUnderPaths, SpriteGoesRoundEarthWithoutCoveringIt)
{
    const Path &path = GetParam();
    const QImage sky = rgb(bytesOf(runtimeSource(path.background)));
    const QSize sprite = spriteSize();
    QPointF earth;
    const std::vector<bool> mask = earthMask(sky, &earth);
    ASSERT_GT(std::count(mask.begin(), mask.end(), true), 3000) << "no Earth found";
    const QPointF spriteCentre = path.centre + QPointF(sprite.width() / 2.0, sprite.height() / 2.0);
    if (path.earthAtCentre) {
        EXPECT_LT(std::hypot(earth.x() - spriteCentre.x(), earth.y() - spriteCentre.y()), 3.0)
            << "Earth at " << earth.x() << "," << earth.y();
    }
    for (double a = 0; a < 2 * M_PI; a += 0.005) {
        const QRect at(QPoint(int(path.centre.x() + std::cos(a) * path.rx),
                              int(path.centre.y() + std::sin(a) * path.ry)),
                       sprite);
        for (int y = std::max(0, at.top()); y <= std::min(sky.height() - 1, at.bottom()); ++y) {
            for (int x = std::max(0, at.left()); x <= std::min(sky.width() - 1, at.right()); ++x)
                ASSERT_FALSE(mask[y * sky.width() + x])
                    << "sprite at " << at.x() << "," << at.y() << " covers Earth";
        }
    }
}

// The tightest paths of the three windows: the demonstration's circle and ellipse, the
// experiment's orbit, and the transformation's circle and ellipse at the slider's start.
INSTANTIATE_TEST_SUITE_P(
    Backgrounds, EarthUnderPaths,
    testing::Values(
        Path{"DemoCircle", "фон2.bmp", {300, 300}, 150, 150, true},
        Path{"DemoEllipse", "фон2.bmp", {300, 300}, 150 * 13.0 / 9, 150 * 9.0 / 13, true},
        Path{"ExpOrbit", "фон2.bmp", {280, 280}, 150, 150, false},
        Path{"TransCircle", "фон3.bmp", {480, 280}, 110, 110, true},
        Path{"TransEllipse", "фон3.bmp", {480, 280}, 160 * 13.0 / 11, 160 * 11.0 / 13, true}),
    [](const testing::TestParamInfo<Path> &info) { return std::string(info.param.name); });

} // namespace
