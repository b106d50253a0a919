// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowDrag.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace curves::overlays {

// Filters the view's mouse and touch events and turns a drag of the arrow's tip into launch
// velocities. A press within reach sets dragging_, moves emit dragged() while it is set, and a
// release clears it. The arrow's place is asked from `where_` at each press and move, so the owner
// can move the arrow in answer to the signal.
ArrowDrag::ArrowDrag(QWidget *view, std::function<Place()> where)
    : QObject(view), where_(std::move(where))
{
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
}

bool ArrowDrag::press(QPointF at)
{
    const Place place = where_();
    // A finger is wider than a pointer: the reach is a few label heights.
    dragging_ = place.enabled && hitsArrowTip(at, place.tip, 24.0);
    return dragging_;
}

bool ArrowDrag::move(QPointF at)
{
    if (!dragging_)
        return false;
    const Place place = where_();
    // If dragging is switched off midway, the drag ends here; this move still counts as taken.
    if (!place.enabled)
        return release();
    const Vector2 velocity = launchVelocityAt(place.view, place.height, at, place.scale);
    emit dragged(velocity.x, velocity.y);
    return true;
}

bool ArrowDrag::release()
{
    // Returns the earlier state, so a release that ends no drag passes on to the view.
    const bool was = dragging_;
    dragging_ = false;
    return was;
}

bool ArrowDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        return mouse->button() == Qt::LeftButton && press(mouse->position());
    }
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent *>(event)->position());
    case QEvent::MouseButtonRelease:
        return release();
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        // Accepted so that the rest of the touch comes here and is not made into mouse events.
        event->accept();
        if (touch->points().isEmpty())
            return true;
        // Only the first finger listed is followed.
        const QPointF at = touch->points().first().position();
        if (event->type() == QEvent::TouchBegin)
            press(at);
        else if (event->type() == QEvent::TouchUpdate)
            move(at);
        else
            release();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace curves::overlays
