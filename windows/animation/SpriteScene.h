// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationView.h"
#include "Surface.h"
#include "platform/Form.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

namespace curves {

// What a sprite animation draws on (SpriteCompositor's surface): retained pixels over the
// window's colour and picture, transparent where nothing was drawn or a transparent pixel
// was, so that the colour and the picture show there. What is drawn survives repaints,
// uncovering and resizing; the view's first showing clears it, so drawing done before then
// does not show. Drawing is in content coordinates, the view's pixels at factor 1.
//
// The scene keeps the colour and the picture beneath composed with the retained pixels, so
// that the view paints every pixel it covers and nothing beneath it is painted for a tick.
// A drawing call composes again just its rectangle; present() repaints just the rectangles
// touched since, at once. At another factor the composition is kept scaled for it too, and
// a present scales again only what it touched, as far as the filter lets a pixel reach.
class SpriteScene : public AnimationScene, public Surface {
public:
    SpriteScene();

    // Makes the view that shows the scene over the window's client area, in its colour, below
    // the controls made after it.
    AnimationView *addViewOver(platform::Form &window);

    // The window's picture beneath the view, at its designed place in content coordinates,
    // clipped to that place.
    void showOver(const QImage &picture, const QRect &place);

    void drawImage(QPoint at, const QImage &image) override;
    void drawKeyed(QPoint at, const QImage &image) override;
    void present() override;

    // The retained pixels, transparent where the window shows through; at least the size of
    // the view in content coordinates, never shrinking, so a window made smaller and larger
    // again loses nothing.
    const QImage &image() const { return pixels_.image(); }

    void layOut(QSize size, double factor) override;
    void paint(QPainter &painter, const QRegion &region) const override;
    void shownFirst() override;

private:
    void touch(QPoint at, QSize size);
    // The colour, the pictures and the retained pixels, composed again over `part` (content).
    void compose(const QRect &part);
    // The composed pixels scaled again over `region` (the view's pixels).
    void rescale(const QRegion &region);
    void recomposeAll();

    struct Picture {
        QImage image;
        QRect place;
    };
    std::vector<Picture> pictures_;
    QColor colour_ = Qt::black; // the window's
    ImageSurface pixels_;
    QImage composed_; // the colour, the pictures and pixels_ over them, pixels_'s size
    QImage scaled_;   // composed_ at a factor other than 1, the view's size
    QRegion touched_; // the view's pixels
};

} // namespace curves
