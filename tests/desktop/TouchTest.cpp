// SPDX-License-Identifier: GPL-3.0-or-later
// A whiteboard's finger on the real windows: two fingers zoom every window as the keys do, and
// a tap on the launch window's boxes does what a click does.
#include "DesktopFixture.h"
#include "TouchEvents.h"
#include "platform/forms/Zoom.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves::platform;

namespace {

TEST_F(Desktop, AFingerZoomsEveryWindowWithTwoFingersAndTapsAsAClick)
{
    Zoom &zoom = Application::instance().zoom();
    const double fit = zoom.factor();
    // In first, as the largest fit leaves no room for two steps more.
    pinch(main, main->rect().center(), 125, 100); // 0.8 times apart: two steps of 1.1
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::abs(main->zoomFactor() - fit / 1.1 / 1.1) < 1e-9;
    })) << main->zoomFactor();
    pinch(main, main->rect().center(), 100, 125);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(main->zoomFactor() - fit) < 1e-9; }))
        << main->zoomFactor();

    const Kind &launch = kinds[3];
    whileOpen(launch, [&](Form &window) {
        auto *height = window.findChild<QSpinBox *>(QStringLiteral("heightBox"));
        auto *speed = window.findChild<QComboBox *>(QStringLiteral("timeSpeedBox"));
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
