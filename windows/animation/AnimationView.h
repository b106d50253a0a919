// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Zoom.h"

#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QSize>
#include <QWidget>

namespace curves {

class AnimationView;

// What an animation view shows: a still picture, composed once for the view's size and
// factor, and what moves over it. A scene draws in the view's pixels; it brings a change
// onto the screen by repainting just the rectangles the change touched.
class AnimationScene {
public:
    virtual ~AnimationScene();

    // The view has this size in its pixels at this zoom factor: the still picture is composed
    // again for them. Also called before the view is first shown.
    virtual void layOut(QSize size, double factor) = 0;
    // Paints `region` of the view as the scene stands now, every pixel of it that the scene
    // covers; where it covers none, the window beneath shows.
    virtual void paint(QPainter &painter, const QRegion &region) const = 0;
    // The view is shown for the first time.
    virtual void shownFirst() {}

protected:
    AnimationScene() = default;
    AnimationScene(const AnimationScene &) = delete;
    AnimationScene &operator=(const AnimationScene &) = delete;

    // Brings `region` of the view onto the screen at once, in one repaint of that region
    // alone; nothing while the view is not shown (its showing paints it whole).
    void repaint(const QRegion &region) const;
    // Repaints the whole view at the event loop's next turn, with whatever else changed.
    void update() const;
    // The font the view was given, at its factor.
    QFont viewFont() const;
    // The view's size in its pixels and its factor, as layOut last gave them.
    QSize viewSize() const { return size_; }
    double factor() const { return factor_; }

private:
    friend class AnimationView;
    AnimationView *view_ = nullptr;
    QSize size_;
    double factor_ = 1.0;
};

// The widget an animation is shown on: it lays out and paints its scene, at the window's
// zoom factor. Either of the two may go first: a view whose scene has gone paints nothing.
class AnimationView : public QWidget, public platform::Zoomable {
    Q_OBJECT

public:
    AnimationView(QWidget *parent, AnimationScene &scene);
    ~AnimationView() override;
    AnimationView(const AnimationView &) = delete;
    AnimationView &operator=(const AnimationView &) = delete;

    void zoomTo(double factor) override;
    // Keeps the view over its parent from where it stands to the parent's right and bottom
    // edges, as the parent is resized; clicks go through it to the controls and the window
    // beneath, as if nothing lay over them.
    void coverParent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class AnimationScene;
    void layOut();

    AnimationScene *scene_;
    double factor_ = 1.0;
    bool shownOnce_ = false;
};

} // namespace curves
