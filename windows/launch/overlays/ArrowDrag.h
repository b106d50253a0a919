// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MotionArrows.h"

#include <QObject>

#include <functional>

namespace curves::overlays {

// The velocity arrow's tip dragged on a view by mouse or by one finger: a press within reach
// of the tip takes it, each move sets the launch it points to, the release lets it go. Where
// the tip is and whether it may be dragged (before the launch, with the arrows shown) the
// window says through `where`.
class ArrowDrag : public QObject {
    Q_OBJECT

public:
    struct Place {
        bool enabled = false;
        KmView view;
        double height = 0.0;
        QPointF tip;
        ArrowScale scale;
    };

    ArrowDrag(QWidget *view, std::function<Place()> where);

    bool dragging() const { return dragging_; }

signals:
    // The launch velocity the tip points to, km/s along the local horizontal and up.
    void dragged(double alongKmPerS, double upKmPerS);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Returns whether the point was taken as a press, a move or a release of the drag.
    bool press(QPointF at);
    bool move(QPointF at);
    bool release();

    std::function<Place()> where_;
    bool dragging_ = false;
};

} // namespace curves::overlays
