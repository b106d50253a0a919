// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationTestSupport.h"

#include "BitmapFile.h"
#include "Raster.h"
#include "SpriteCompositor.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives the window tests a working directory with copies of the pictures and compares a drawing
// layer with them pixel by pixel. keyedSprite and backgroundPicture open files by bare name, so
// they and the checks built on keyedSprite need a living RunTimeFolder. Pictures are converted to
// kRasterFormat, which lets their pixel values be compared directly with the layer's.
const QStringList pictures{QStringLiteral("фон2.bmp"), QStringLiteral("фон3.bmp"),
                           QString::fromUtf8(curves::SpriteCompositor::kSpriteFile)};

} // namespace

RunTimeFolder::RunTimeFolder() : previous_(QDir::currentPath())
{
    // Copies before changing directory, so that a relative source path would still resolve. A
    // constructor cannot use the ASSERT macros, which return, so a failed copy is recorded and the
    // loop goes on.
    for (const QString &name : pictures) {
        const QString source = QStringLiteral(CURVES_RUNTIME_DIR "/") + name;
        if (!QFile::copy(source, path(name)))
            ADD_FAILURE() << "cannot copy " << source.toStdString();
    }
    QDir::setCurrent(folder_.path());
}

RunTimeFolder::~RunTimeFolder()
{
    // Runs before folder_ is destroyed, so the directory is no longer current when it is deleted.
    QDir::setCurrent(previous_);
}

QString RunTimeFolder::path(const QString &name) const
{
    return folder_.filePath(name);
}

void RunTimeFolder::remove(const QString &name) const
{
    QFile::remove(path(name));
}

void RunTimeFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void showOnScreen(curves::platform::Form &window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

QImage keyedSprite()
{
    QImage sprite = curves::loadBitmap(QString::fromUtf8(curves::SpriteCompositor::kSpriteFile))
                        .image.convertToFormat(curves::kRasterFormat);
    // Read before the loop, which sets pixel (1, 1) itself to 0.
    const QRgb key = sprite.pixel(1, 1);
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (sprite.pixel(x, y) == key)
                sprite.setPixel(x, y, 0);
    return sprite;
}

QImage backgroundPicture(const QString &name)
{
    // Passing through RGB32 drops any alpha, so the picture comes out opaque.
    return curves::loadBitmap(name)
        .image.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(curves::kRasterFormat);
}

// Skips key pixels and those off the layer, so a position wholly outside gives true.
bool spriteAt(const QImage &layer, QPoint at)
{
    const QImage sprite = keyedSprite();
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (qAlpha(sprite.pixel(x, y)) != 0 && layer.rect().contains(at.x() + x, at.y() + y) &&
                layer.pixel(at.x() + x, at.y() + y) != sprite.pixel(x, y))
                return false;
    return true;
}

bool backgroundAt(const QImage &layer, const QImage &background, QPoint at, QPoint satellite)
{
    return patchAt(layer, background, at, at, satellite);
}

bool patchAt(const QImage &layer, const QImage &background, QPoint savedAt, QPoint drawnAt,
             QPoint satellite)
{
    const QImage sprite = keyedSprite();
    // The satellite's full rectangle is left out, its key pixels included.
    const QRect covered(satellite, sprite.size());
    // Leads from a layer pixel back to its source: saved at (100, 80) and drawn at (437, 243), the
    // shift is (-337, -163), and (440, 250) is compared with background pixel (103, 87).
    const QPoint shift = savedAt - drawnAt;
    for (int y = drawnAt.y(); y < drawnAt.y() + sprite.height(); ++y)
        for (int x = drawnAt.x(); x < drawnAt.x() + sprite.width(); ++x) {
            if (covered.contains(x, y) || !layer.rect().contains(x, y))
                continue;
            const QPoint source = QPoint(x, y) + shift;
            const QRgb expected = background.rect().contains(source) ? background.pixel(source) : 0;
            if (layer.pixel(x, y) != expected)
                return false;
        }
    return true;
}

bool onlySatelliteAt(const QImage &layer, const QImage &background, QPoint at)
{
    const QImage sprite = keyedSprite();
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            // Goes over the whole layer, so a second satellite or a leftover trail also gives
            // false.
            const QPoint inSprite = QPoint(x, y) - at;
            QRgb expected = background.rect().contains(x, y) ? background.pixel(x, y) : 0;
            if (sprite.rect().contains(inSprite) && qAlpha(sprite.pixel(inSprite)) != 0)
                expected = sprite.pixel(inSprite);
            if (layer.pixel(x, y) != expected)
                return false;
        }
    return true;
}

// Asks for the value 0, so a transparent pixel with colour left in it counts as drawn.
bool blank(const QImage &layer)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != 0)
                return false;
    return true;
}
