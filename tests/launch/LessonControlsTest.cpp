// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonControls.h"
#include "ArrowDrag.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace curves;
using namespace curves::overlays;

// The steps build on each other: the loop leaves all five boxes ticked, and the checks of the
// getters and of the sectors rely on that.
TEST(LessonControls, ChoicesStartOffWithTheirNames)
{
    LessonControls controls(nullptr);
    QSignalSpy changed(&controls, &LessonControls::changed);
    const std::pair<const char *, const char *> boxes[] = {{"geometryBox", "Геометрия"},
                                                           {"energyBox", "Энергия"},
                                                           {"arrowsBox", "Векторы"},
                                                           {"areasBox", "Площади"},
                                                           {"thirdLawBox", "Третий закон"}};
    for (const auto &[name, text] : boxes) {
        auto *box = controls.findChild<QCheckBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->accessibleName(), QString::fromUtf8(text));
        // Checked before the click below, which ticks the box.
        EXPECT_FALSE(box->isChecked()) << name;
        box->click();
    }
    // One signal for each of the five clicks; a box that also switched another, or signalled
    // twice, would raise the count.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_TRUE(controls.geometry() && controls.energy() && controls.arrows() && controls.areas() &&
                controls.thirdLaw());

    // The number of sectors: 4 to 12, offered once the areas are shown.
    auto *sectors = controls.findChild<QSpinBox *>(QStringLiteral("sectorsBox"));
    ASSERT_NE(sectors, nullptr);
    EXPECT_FALSE(sectors->accessibleName().isEmpty());
    // Enabled because the loop ticked "areasBox"; the click further down unticks it, and the box
    // must go off with it.
    EXPECT_TRUE(sectors->isEnabled());
    EXPECT_EQ(sectors->minimum(), 4);
    EXPECT_EQ(sectors->maximum(), 12);
    controls.findChild<QCheckBox *>(QStringLiteral("areasBox"))->click();
    EXPECT_FALSE(sectors->isEnabled());
}

TEST(LessonControls, ButtonsAskToSaveAndPrint)
{
    LessonControls controls(nullptr);
    QSignalSpy save(&controls, &LessonControls::saveAsked);
    QSignalSpy print(&controls, &LessonControls::printAsked);
    const std::pair<const char *, const char *> buttons[] = {{"saveButton", "Сохранить рисунок…"},
                                                             {"printButton", "Печать…"}};
    for (const auto &[name, text] : buttons) {
        auto *button = controls.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(text));
        button->click();
    }
    // Both buttons were clicked once, so a count of 1 each also shows that neither sends the
    // other's signal.
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(print.count(), 1);
    // Paper is white unless the sky is asked for.
    auto *onWhite = controls.findChild<QCheckBox *>(QStringLiteral("onWhiteBox"));
    ASSERT_NE(onWhite, nullptr);
    EXPECT_EQ(onWhite->accessibleName(), QStringLiteral("На белом фоне"));
    // Nothing has clicked the box, so this is its starting state.
    EXPECT_TRUE(controls.onWhite());
}

namespace {

// Earth's centre at (400, 400) px, 100 km a pixel, 20 px per km/s: from 300 km the launch point
// is at (400, 333,29) and a horizontal 8 km/s puts the tip at (560, 333,29). The points below are
// whole pixels, so the velocities read back are within 0,29/20 km/s of the round ones.
struct DragView {
    // The widget and the flag are declared before the drag, which is built with the widget's
    // address and a callback that reads the flag, so both exist first and outlive it.
    QWidget widget;
    bool enabled = true;
    // The callback captures this and reads the flag when it is called, so a test can switch it
    // after construction. The tip it gives is that of a level 8 km/s whatever was dragged: nothing
    // here feeds a dragged velocity back.
    ArrowDrag drag{&widget, [this] {
                       const KmView view{{400.0, 400.0}, 0.01};
                       const ArrowScale scale{20.0, 10.0};
                       return ArrowDrag::Place{enabled, view, 300.0,
                                               launchArrowTip(view, 8.0, 300.0, 0.0, scale), scale};
                   }};
    // 800 by 800 px puts Earth's centre in the middle and leaves room for every point the tests
    // press or move to.
    DragView()
    {
        widget.resize(800, 800);
        widget.show();
    }
};

const QPoint kTip(560, 333);
const QPoint kLaunch(400, 333);

} // namespace

TEST(ArrowDrag, MouseDragsTheTipAndOnlyTheTip)
{
    struct Case {
        const char *what;
        QPoint press;
        bool enabled;
        int emitted;
    };
    // The second press is about 14 px from the tip and still takes hold. The third, at (500, 333),
    // lies on the arrow's own line, 60 px short of the tip, and must not: the shaft is no handle.
    // The last is on the tip, but with dragging switched off.
    const Case cases[] = {
        {"on the tip", kTip, true, 1},
        {"beside the tip", kTip + QPoint(10, 10), true, 1},
        {"away from the tip", kTip + QPoint(-60, 0), true, 0},
        {"after the launch", kTip, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new view and spy for each case, so no count or drag carries over.
        DragView view;
        view.enabled = c.enabled;
        QSignalSpy dragged(&view.drag, &ArrowDrag::dragged);
        QTest::mousePress(&view.widget, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(&view.widget, kLaunch + QPoint(100, -100));
        QTest::mouseRelease(&view.widget, Qt::LeftButton, {}, kLaunch + QPoint(100, -100));
        // Press, move and release give one signal in all; the release, at the point already
        // reached, adds none.
        ASSERT_EQ(dragged.count(), c.emitted);
        // The pointer ends at (500, 233), so up is (333.29 − 233)/20 = 5.0145 km/s, just inside
        // the 0.015 allowed. The press beside the tip must give the same: the velocity follows the
        // pointer itself, while keeping the 10 px offset would give 4.5 along and 5.5 up.
        if (c.emitted > 0) {
            // 100 px across and 100 up: 5 km/s along and 5 up.
            EXPECT_NEAR(dragged.first().at(0).toDouble(), 5.0, 0.015);
            EXPECT_NEAR(dragged.first().at(1).toDouble(), 5.0, 0.015);
        }
        // Holds after a finished drag as well as after a press that never took hold.
        EXPECT_FALSE(view.drag.dragging());
    }
}

TEST(ArrowDrag, FingerDragsTheTip)
{
    DragView view;
    // Kept for the process, as Qt keeps the devices it knows.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    QSignalSpy dragged(&view.drag, &ArrowDrag::dragged);
    QTest::touchEvent(&view.widget, screen).press(0, kTip);
    QTest::touchEvent(&view.widget, screen).move(0, kLaunch + QPoint(0, -100));
    // Waits for at least one signal and then reads the last, so the test doesn't depend on how
    // many a touch move brings.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dragged.count() > 0; }, 5000));
    // Straight up, 100 px: 5 km/s up.
    EXPECT_NEAR(dragged.last().at(0).toDouble(), 0.0, 0.015);
    EXPECT_NEAR(dragged.last().at(1).toDouble(), 5.0, 0.015);
    // The finger is still down, so the drag must go on after its signal and end only with the
    // release below.
    EXPECT_TRUE(view.drag.dragging());
    QTest::touchEvent(&view.widget, screen).release(0, kLaunch + QPoint(0, -100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.drag.dragging(); }, 5000));
}
