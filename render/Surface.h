// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace curves {

// Where the compositor draws: a window's sprite scene in the program, an in-memory image in
// tests. Images handed over are in kRasterFormat (Raster.h). Drawing is clipped to the
// surface; any position, however far away, is allowed.
class Surface {
public:
    virtual ~Surface() = default;

    // Replaces the surface's pixels under the image by the image's, transparent ones
    // included, so a transparent pixel lets through what lies beneath.
    virtual void drawImage(QPoint at, const QImage &image) = 0;

    // Draws the image's pixels except those with alpha 0 (the keyed-out colour).
    virtual void drawKeyed(QPoint at, const QImage &image) = 0;

    // Brings what the drawing calls since the last presenting changed onto the screen, all
    // in one repaint. A surface that is not on a screen has nothing to bring.
    virtual void present() {}
};

// A surface kept in memory as a kRasterFormat image, transparent where nothing was drawn.
class ImageSurface : public Surface {
public:
    explicit ImageSurface(QSize size);

    void drawImage(QPoint at, const QImage &image) override;
    void drawKeyed(QPoint at, const QImage &image) override;

    // Transparent again everywhere, as after a repaint of the window beneath.
    void clear();
    const QImage &image() const { return image_; }

private:
    QImage image_;
};

} // namespace curves
