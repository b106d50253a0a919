// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpriteCompositor.h"

#include "BitmapFile.h"
#include "Surface.h"

namespace curves {

namespace {

QImage opaqueRaster(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32).convertToFormat(kRasterFormat);
}

// Every pixel of exactly the colour at (1, 1) becomes transparent. A sprite too small to
// have that pixel has no key colour.
QImage keyedRaster(const QImage &image)
{
    QImage keyed = opaqueRaster(image);
    if (keyed.width() < 2 || keyed.height() < 2)
        return keyed;
    const QRgb key = keyed.pixel(1, 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (row[x] == key)
                row[x] = 0;
        }
    }
    return keyed;
}

} // namespace

void SpriteCompositor::load(Surface &surface, const QString &backgroundFileName)
{
    window = &surface;
    backgroundFile = backgroundFileName;

    background = opaqueRaster(loadBitmap(backgroundFile).image);
    window->drawImage(QPoint(0, 0), background);
    window->present();

    sprite = keyedRaster(loadBitmap(QString::fromUtf8(kSpriteFile)).image);

    spriteWidth = sprite.width();
    spriteHeight = sprite.height();
    saveUnder = QImage(spriteWidth, spriteHeight, kRasterFormat);
    saveUnder.fill(Qt::transparent);

    spriteRect = PixelRect::bounds(0, 0, spriteWidth, spriteHeight);
}

void SpriteCompositor::startAt(QPoint start)
{
    if (!loaded())
        return;
    savePatch(start);
}

void SpriteCompositor::restore(QPoint old)
{
    if (!loaded())
        return;
    drawPatch(old);
    window->present();
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): old before new, as in every move record
void SpriteCompositor::drawMove(QPoint old, QPoint next)
{
    if (!loaded())
        return;
    drawPatch(old);
    drawSprite(next);
    window->present();
}

void SpriteCompositor::reloadBackground()
{
    if (window == nullptr)
        return;
    // Assigned only once loaded, so a failed reload keeps the picture that was there.
    background = opaqueRaster(loadBitmap(backgroundFile).image);
    window->drawImage(QPoint(0, 0), background);
    window->present();
}

void SpriteCompositor::restartAt(QPoint start)
{
    // Before the first drawing the surface may not show the background yet, so nothing is
    // put back then.
    if (drawnAtPosRect)
        restore(QPoint(static_cast<int>(posRect.left), static_cast<int>(posRect.top)));
    drawnAtPosRect = false;
    startAt(start);
}

void SpriteCompositor::drawPatch(QPoint old)
{
    window->drawImage(old, saveUnder);
}

void SpriteCompositor::drawSprite(QPoint next)
{
    savePatch(next);
    window->drawKeyed(next, sprite);
    drawnAtPosRect = true;
}

// posRect := Bounds(at, sprite size); background's posRect into saveUnder's spriteRect.
// What lies outside background stays transparent.
void SpriteCompositor::savePatch(QPoint at)
{
    posRect = PixelRect::bounds(at.x(), at.y(), spriteWidth, spriteHeight);
    const bool inside = posRect.left >= 0 && posRect.top >= 0 &&
                        posRect.right <= background.width() &&
                        posRect.bottom <= background.height();
    if (!inside)
        saveUnder.fill(Qt::transparent);
    copyClipped(background, saveUnder, spriteRect.left - posRect.left, spriteRect.top - posRect.top,
                CopyMode::Source);
}

} // namespace curves
