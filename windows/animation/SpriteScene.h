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
// The scene keeps apart what moves, the last keyed drawing (the satellite), from the still
// picture beneath it: the colour, the window's picture and every other drawing, composed
// once and, at another factor, kept scaled for it, the satellite prescaled beside it. The
// view paints every pixel it covers, so nothing beneath it is painted for a tick. A drawing
// that changes the still picture composes and scales again just its rectangle, as far as
// the filter lets a pixel reach; a patch put back where the picture already holds it changes
// nothing. present() repaints just the rectangles touched since, at once.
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
    // The keyed pixels drawn are opaque (the compositor's satellite).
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
    // The part of the content within the retained pixels that a drawing there covers.
    QRect within(QPoint at, QSize size) const;
    // The view's pixels that content rectangle `part` reaches at the factor.
    QRect onScreen(const QRect &part) const;
    // The moving drawing becomes part of the still picture where it stands.
    void settleMoving();
    void stillChanged(const QRect &part);
    // The colour, the pictures and the still drawing composed again over `part` (content).
    void compose(const QRect &part);
    // The composed pixels scaled again over `region` (the view's pixels).
    void rescale(const QRegion &region);
    void recomposeAll();
    void prescaleMoving();
    QRect movingOnScreen() const;
    QPoint movingScaledAt() const;

    struct Picture {
        QImage image;
        QRect place;
    };
    std::vector<Picture> pictures_;
    QColor colour_ = Qt::black; // the window's
    ImageSurface pixels_;
    ImageSurface still_; // pixels_ but for the moving drawing
    struct Moving {
        QPoint at;
        QImage image;
        bool shown = false;
    } moving_;
    QImage movingScaled_; // the moving drawing at the factor
    QImage composed_;     // the colour, the pictures and still_ over them, pixels_'s size
    QImage scaled_;       // composed_ at a factor other than 1, the view's size
    QRegion touched_;     // the view's pixels to repaint
    QRegion toRescale_;   // the view's pixels to scale again
};

} // namespace curves
