// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application/Touch.h"

#include "platform/forms/Zoom.h"

#include <QLineF>
#include <QPlainTextEdit>
#include <QScroller>
#include <QTextEdit>
#include <QTouchEvent>

namespace curves::platform {

void PinchZoom::see(const QObject *receiver, const QEvent &event)
{
    // The event's type first: every event passes here, some to objects being destroyed.
    const auto type = event.type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
        type != QEvent::TouchCancel)
        return;
    // A touch comes to the window first, then to the controls that take touches: counted once.
    if (!receiver->isWindowType())
        return;
    const auto &touch = static_cast<const QTouchEvent &>(event);
    const bool two = type != QEvent::TouchEnd && type != QEvent::TouchCancel &&
                     touch.pointCount() == 2 &&
                     !(touch.touchPointStates() & QEventPoint::State::Released);
    if (!two) {
        from_ = 0;
        return;
    }
    const double distance =
        QLineF(touch.points()[0].globalPosition(), touch.points()[1].globalPosition()).length();
    if (distance <= 0)
        return;
    if (from_ <= 0) {
        from_ = distance;
        return;
    }
    while (distance >= from_ * Zoom::kStep) {
        from_ *= Zoom::kStep;
        zoom_.zoomIn();
    }
    while (distance <= from_ / Zoom::kStep) {
        from_ /= Zoom::kStep;
        zoom_.zoomOut();
    }
}

void flickToScroll(QObject *control)
{
    QAbstractScrollArea *text = qobject_cast<QPlainTextEdit *>(control);
    if (text == nullptr)
        text = qobject_cast<QTextEdit *>(control);
    if (text != nullptr)
        QScroller::grabGesture(text->viewport(), QScroller::TouchGesture);
}

} // namespace curves::platform
