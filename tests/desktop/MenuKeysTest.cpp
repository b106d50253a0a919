// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard after the main window's menu: F10 and Escape twice, or a window opened from
// the menu by keys and left, give the focus back to "Выход", where Return works again.
#include "DesktopFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

TEST_F(Desktop, TheFocusGoesBackToExitAfterTheMenuAndAfterEveryWindowItOpens)
{
    const auto onExit = [&] {
        return main->isActiveWindow() && QApplication::focusWidget() == main->BitBtn1;
    };
    main->BitBtn1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor(onExit));
    const QMenu *first = main->N1->menu();
    keys({"F10"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); }));
    // One at a time, as a hand presses them: the first closes the menu, the second leaves
    // the bar.
    keys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); }));
    keys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor(onExit)) << "after F10 Escape Escape the focus is on "
                                         << focusName(QApplication::focusWidget()).toStdString();

    for (const Kind &kind : kinds) {
        bool left = false;
        // The window is left by Escape from within its modal showing, by the keyboard.
        const WhenShown watch(main, [&](Form &window) {
            settle(window, kind.maximized);
            keys({"Escape"});
            left = true;
        });
        keys(QStringList{"F10"} + kind.menuKeys);
        EXPECT_TRUE(QTest::qWaitFor([&] { return left && onExit(); }))
            << kind.title << ": the focus is on "
            << focusName(QApplication::focusWidget()).toStdString();
        rules->hide();
    }
    keys({"Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }));
}

} // namespace
