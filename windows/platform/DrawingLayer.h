// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Surface.h"
#include "Zoom.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace curves::platform {

// What an animation window draws on: a retained image of its client area that lies above the
// picture control and below texts and buttons (create it after the picture and before them).
// Where nothing is drawn, or a transparent pixel was drawn, the window's own colour and
// picture show through. What is drawn survives repaints, uncovering and resizing; showing the
// window for the first time clears it, so drawing done before then does not show.
//
// A drawing call changes the retained pixels; present() brings just the rectangles touched
// since onto the screen at once, so an animation's move reaches it without waiting for the
// event loop: over the widgets beneath as they were last painted, without repainting them,
// where nothing lies above the rectangles. Drawing is in content coordinates; at a zoom factor
// other than 1 the retained pixels are shown scaled smoothly, and the repaint covers every screen
// pixel that the filter lets a touched rectangle reach.
class DrawingLayer : public QWidget, public Surface, public Zoomable {
    Q_OBJECT

public:
    // Covers `area` and follows its size.
    explicit DrawingLayer(QWidget *area);

    void drawImage(QPoint at, const QImage &image) override;
    void drawKeyed(QPoint at, const QImage &image) override;
    void present() override;
    void zoomTo(double factor) override;
    // Where content coordinate (0, 0) stands on the area: the layer covers the area from
    // there to its right and bottom edges.
    void setOrigin(QPoint origin);

    // The retained pixels, transparent where the window shows through; at least the size of
    // the area in content coordinates, never shrinking, so a window made smaller and larger again
    // loses nothing.
    const QImage &image() const { return pixels_.image(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followArea();
    // Keeps what the backing store holds under `region` before the layer paints there.
    void keepBeneath(const QImage &store, QPoint at, const QRegion &region);
    // The retained pixels over `region`, as the layer's repaint draws them over the widgets
    // beneath.
    void paintPixels(QPainter &painter, const QRegion &region) const;
    void addTouched(QPoint at, QSize size);
    // The pictures beneath the layer and the retained pixels over them, in content
    // coordinates, over `source`.
    QImage composed(const QRect &source) const;

    // The natural pictures beneath the layer composed in content coordinates, transparent
    // where there is none; `image` starts at `at`.
    struct Pictures {
        struct Shown {
            qint64 picture = 0;
            QRect place;
            bool operator==(const Shown &other) const
            {
                return picture == other.picture && place == other.place;
            }
        };
        std::vector<Shown> shown;
        QPoint at;
        QImage image;
    };
    const Pictures &picturesBeneath() const;

    QWidget *area_;
    ImageSurface pixels_;
    QRegion touched_;
    // What the window showed under the layer when it last painted there, and where that is
    // still what the widgets beneath show.
    QImage beneath_;
    QRegion beneathKnown_;
    mutable Pictures pictures_;
    bool shownOnce_ = false;
    double factor_ = 1.0;
    QPoint origin_;
};

} // namespace curves::platform
