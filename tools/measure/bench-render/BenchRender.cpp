// SPDX-License-Identifier: GPL-3.0-or-later
// One moving tick of the compositor (drawMove: the patch back, the next patch saved, the sprite
// drawn) with a 40 x 40 sprite over a 600 x 600 background, drawn on an in-memory surface the
// size of a small window.
#include "SpriteCompositor.h"
#include "Surface.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    }
    return image;
}

// Points round a circle, like the demonstration's orbit.
std::vector<QPoint> orbit()
{
    std::vector<QPoint> points;
    for (int i = 0; i < 317; ++i) {
        const double angle = i * 0.0198;
        points.emplace_back(280 + int(std::cos(angle) * 150), 280 + int(std::sin(angle) * 150));
    }
    return points;
}

void movingTick(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    patterned(600, 600).save("background.bmp", "BMP");
    patterned(40, 40).save(QString::fromUtf8(curves::SpriteCompositor::kSpriteFile), "BMP");

    curves::ImageSurface surface(QSize(800, 700));
    curves::SpriteCompositor compositor;
    const std::vector<QPoint> points = orbit();
    compositor.load(surface, "background.bmp");
    compositor.startAt(points[0]);

    size_t at = 0;
    for (auto _ : state) {
        const size_t next = (at + 1) % points.size();
        compositor.drawMove(points[at], points[next]);
        at = next;
    }
    benchmark::DoNotOptimize(surface.image().constBits());
    QDir::setCurrent(previous);
}

BENCHMARK(movingTick);

} // namespace

BENCHMARK_MAIN();
