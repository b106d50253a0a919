// SPDX-License-Identifier: GPL-3.0-or-later
// The fit as the screen changes: the menu bar counted at the factor, a refit that keeps what
// the user chose with the keys, and the fit taken from a maximized window's client area.
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "platform/forms/Form.h"
#include "platform/forms/Zoom.h"
#include "platform/forms/ZoomFit.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves::platform;

namespace {

Zoom &zoom()
{
    return Application::instance().zoom();
}

class FitOfTheScreen : public ::testing::Test {
protected:
    ~FitOfTheScreen() override
    {
        zoom().setFitter({});
        zoom().setFit(1.0);
    }
};

TEST(ZoomFitting, CountsWhatStandsAboveTheContentAtEachFactor)
{
    const QSize workspace(1032, 742);
    const auto fixed = [](double) { return 24; };
    const auto growing = [](double factor) { return int(std::lround(24 * factor)); };
    const struct {
        QSize available;
        Zoom::HeightAbove above;
        double factor;
    } cases[] = {
        // 742 x 1.35 = 1002, and 24 above it: 1026 of 1031.
        {{1680, 1031}, fixed, 1.35},
        // 1002 + 32 = 1034: one step less.
        {{1680, 1031}, growing, 1.30},
        {{1680, 1034}, growing, 1.35},
        {{1920, 1059}, fixed, 1.35}, // 1002 + 24 = 1026, 1.40 would need 1063
        {{1366, 749}, fixed, 1.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Zoom::fitting(workspace, c.available, c.above), c.factor)
            << c.available.width() << "x" << c.available.height();
}

// A refit follows the screen unless the keys chose the factor: that stays, no larger than
// the new fit; Ctrl+0 then goes to the fit for the screen as it is now.
TEST_F(FitOfTheScreen, ARefitFollowsTheScreenAndKeepsTheUsersChoiceWithinWhatFits)
{
    double screenFit = 1.85;
    zoom().setFitter([&] { return screenFit; });
    const struct {
        const char *what;
        int presses; // Ctrl+plus (negative: Ctrl+minus) before the screen changes
        double before;
        double newFit;
        double after;
    } cases[] = {
        {"untouched, smaller screen", 0, 1.85, 1.35, 1.35},
        {"untouched, larger screen", 0, 1.85, 2.8, 2.8},
        {"zoomed out, smaller screen", -1, 1.85 / 1.1, 1.75, 1.85 / 1.1},
        {"zoomed out below the new fit", -2, 1.85 / 1.21, 1.0, 1.0},
        {"zoomed in, larger screen", 1, 1.85 * 1.1, 2.8, 1.85 * 1.1},
        {"zoomed in, smaller screen", 1, 1.85 * 1.1, 1.35, 1.35},
    };
    for (const auto &c : cases) {
        screenFit = 1.85;
        zoom().setFit(1.85);
        for (int press = 0; press < std::abs(c.presses); ++press)
            c.presses > 0 ? zoom().zoomIn() : zoom().zoomOut();
        EXPECT_NEAR(zoom().factor(), c.before, 1e-9) << c.what;
        screenFit = c.newFit;
        zoom().refit();
        EXPECT_NEAR(zoom().factor(), c.after, 1e-9) << c.what;
        EXPECT_EQ(zoom().fit(), c.newFit) << c.what;
        zoom().reset();
        EXPECT_EQ(zoom().factor(), c.newFit) << c.what;
        EXPECT_FALSE(zoom().chosen()) << c.what;
    }
}

// A window with a menu, designed to fill about half of the test's screen (3840x2160).
class WithMenu : public Form {
public:
    WithMenu() : Form(QStringLiteral("Окно"), clNavy, Opens::Maximized, TitleBar::NoButtons)
    {
        setDesignedPlace(0, 0, 1600, 1000);
        menuBar()->addMenu(new QMenu(QStringLiteral("Физические явления"), menuBar()));
    }
};

TEST_F(FitOfTheScreen, TheMenuBarGrowsWithTheContent)
{
    WithMenu window;
    showOnScreen(window);
    const int designed = window.menuBar()->height();
    const QFontMetrics text(window.menuBar()->font());
    zoom().setFit(2.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.menuBar()->height() > designed; }, 5000));
    EXPECT_GE(QFontMetrics(window.menuBar()->font()).height(), 2 * text.height() - 2);
    EXPECT_EQ(window.menuHeightAt(2.0), window.menuBar()->sizeHint().height());
    zoom().setFit(1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.menuBar()->height() == designed; }, 5000));
}

// Refitted, the content stands where it stays from the next paint on: under the menu bar at
// its new height, not under the old one and then a line lower.
TEST_F(FitOfTheScreen, ARefitGivesTheMenuBarItsHeightBeforeTheNextPaint)
{
    WithMenu window;
    showOnScreen(window);
    const auto *area = window.findChild<QWidget *>(QStringLiteral("clientScroll"));
    ASSERT_NE(area, nullptr);
    for (const double factor : {1.3, 1.35, 2.0}) {
        zoom().setFit(factor);
        const int top = area->mapTo(&window, QPoint()).y();
        EXPECT_EQ(top, window.menuBar()->sizeHint().height()) << factor;
        QCoreApplication::processEvents();
        EXPECT_EQ(area->mapTo(&window, QPoint()).y(), top) << factor;
    }
}

// Maximized on the screen, the window is fitted to its own client area: its content and menu
// bar fill it in the dimension that binds, and one step more would not fit.
TEST_F(FitOfTheScreen, TheFitFillsTheMaximizedWindowsClientArea)
{
    WithMenu window;
    ZoomFit fit(window, zoom());
    zoom().setFit(fit.fitting());
    showOnScreen(window);
    // Less its frame, where the window system draws one.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window.isMaximized() &&
                   window.screen()->availableGeometry().contains(window.geometry()) &&
                   window.width() * 10 > window.screen()->availableGeometry().width() * 9;
        },
        5000));
    const auto fills = [&](double factor) {
        const QSize content =
            zoomed(QSize(1600, 1000), factor) + QSize(0, window.menuHeightAt(factor));
        return content.width() <= window.width() && content.height() <= window.height();
    };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return zoom().factor() > 1.0 && fills(zoom().factor()); }, 5000));
    EXPECT_FALSE(fills(zoom().factor() + 0.05)) << zoom().factor();
    EXPECT_EQ(window.zoomFactor(), zoom().factor());
}

} // namespace
