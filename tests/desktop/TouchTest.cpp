// SPDX-License-Identifier: GPL-3.0-or-later
// A whiteboard's finger on the real windows: two fingers zoom every window as the keys do, and
// a tap on the launch window's boxes does what a click does.
#include "DesktopFixture.h"
#include "platform/Zoom.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointingDevice>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

using namespace curves::platform;

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *const device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Two fingers `from` apart on a horizontal line through the middle of `widget`, drawn to `to`.
void pinch(QWidget *widget, int from, int to)
{
    const QPoint centre = widget->rect().center();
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

void tap(QWidget *widget, QPoint at)
{
    QTest::touchEvent(widget, touchScreen()).press(0, at, widget);
    QTest::touchEvent(widget, touchScreen()).release(0, at, widget);
}

TEST_F(Desktop, AFingerZoomsEveryWindowWithTwoFingersAndTapsAsAClick)
{
    Zoom &zoom = Application::instance().zoom();
    const double fit = zoom.factor();
    pinch(main, 100, 125); // 1.25 times apart: two steps of 1.1
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::abs(main->zoomFactor() - fit * 1.1 * 1.1) < 1e-9;
    })) << main->zoomFactor();
    pinch(main, 125, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() == fit; })) << main->zoomFactor();

    const Kind &launch = kinds[3];
    whileOpen(launch, [&](Form &window) {
        auto *height = window.findChild<QSpinBox *>(QStringLiteral("SpinEdit2"));
        auto *speed = window.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        ASSERT_NE(height, nullptr);
        ASSERT_NE(speed, nullptr);
        const int before = height->value();
        tap(height, QPoint(height->width() - 4, height->height() / 4)); // its upper arrow
        EXPECT_TRUE(QTest::qWaitFor([&] { return height->value() > before; }));
        tap(speed, QPoint(speed->width() - 4, speed->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return speed->view()->isVisible(); }));
        speed->hidePopup();
    });
}

} // namespace
