// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationView.h"
#include "Surface.h"
#include "platform/Form.h"

#include <QImage>
#include <QRect>
#include <QRegion>

namespace curves {

// What a sprite animation draws on (SpriteCompositor's surface): retained pixels over the
// window's picture, transparent where nothing was drawn or a transparent pixel was, so that
// the window's own colour and picture show there. What is drawn survives repaints,
// uncovering and resizing; the view's first showing clears it, so drawing done before then
// does not show. Drawing is in content coordinates, the view's pixels at factor 1.
//
// A drawing call changes the retained pixels; present() repaints just the rectangles touched
// since, at once. At another factor the retained pixels and the picture beneath are kept
// composed and scaled for it, and a present scales again only what it touched, reaching as
// far as the filter lets a touched pixel reach.
class SpriteScene : public AnimationScene, public Surface {
public:
    SpriteScene();

    // Makes the view that shows the scene over the window's client area, below the controls
    // made after it.
    AnimationView *addViewOver(platform::Form &window);

    // The window's picture beneath the view, at its designed place in content coordinates:
    // scaled with what is drawn over it, so that no edge of a drawing blends with nothing and
    // outlines the satellite's path over the picture.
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
    // The picture beneath and the retained pixels, composed again over `part` (content).
    void compose(const QRect &part);
    // The composed pixels scaled again over `region` (the view's pixels).
    void rescale(const QRegion &region);
    void recomposeAll();

    ImageSurface pixels_;
    QImage beneath_;  // the picture beneath, content coordinates, transparent beyond it
    QImage composed_; // beneath_ with pixels_ over it; kept only at a factor other than 1
    QImage scaled_;   // composed_ at the factor, the view's size
    QRegion touched_; // the view's pixels
};

} // namespace curves
