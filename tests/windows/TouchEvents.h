// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finger, or two, on a touch screen, through Qt's own touch events.
#include <QPointingDevice>
#include <QTest>
#include <QWidget>

#include <tuple>
#include <utility>

inline QPointingDevice *touchScreen()
{
    static QPointingDevice *const device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A finger put down at `at` on `widget` and lifted again.
inline void tap(QWidget *widget, QPoint at)
{
    QTest::touchEvent(widget, touchScreen()).press(0, at, widget);
    QTest::touchEvent(widget, touchScreen()).release(0, at, widget);
}

// A finger drawn from `from` to `to` on `widget` in small moves, as a hand does.
inline void drag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::touchEvent(widget, touchScreen()).press(0, from, widget);
    constexpr int kMoves = 20;
    for (int move = 1; move <= kMoves; ++move)
        QTest::touchEvent(widget, touchScreen())
            .move(0, from + (to - from) * move / kMoves, widget);
    QTest::touchEvent(widget, touchScreen()).release(0, to, widget);
}

// Two fingers `from` apart on a horizontal line through `centre`, drawn to `to` apart.
inline void pinch(QWidget *widget, QPoint centre, int from, int to)
{
    const auto fingers = [centre](int apart) {
        return std::pair(centre - QPoint(apart / 2, 0), centre + QPoint(apart - apart / 2, 0));
    };
    auto [left, right] = fingers(from);
    QTest::touchEvent(widget, touchScreen()).press(0, left, widget).press(1, right, widget);
    constexpr int kMoves = 10;
    for (int move = 1; move <= kMoves; ++move) {
        std::tie(left, right) = fingers(from + (to - from) * move / kMoves);
        QTest::touchEvent(widget, touchScreen()).move(0, left, widget).move(1, right, widget);
    }
    QTest::touchEvent(widget, touchScreen()).release(0, left, widget).release(1, right, widget);
}
