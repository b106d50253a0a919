// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a laptop's screen with a projector beside it (two monitors of one X screen,
// CURVES_TEST_MONITORS), and on a screen whose size changes while the program runs.
#include "DesktopFixture.h"
#include "platform/forms/Zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves::platform;

namespace {

class Screens : public Desktop {};

// The fit of the main window maximized under openbox, as the classroom's screens give it.
double fitOf(const QScreen &display)
{
    const struct {
        QSize size;
        double fit;
    } fits[] = {{{1366, 768}, 1.0}, {{1920, 1080}, 1.35}, {{2560, 1440}, 1.85}};
    for (const auto &known : fits)
        if (known.size == display.geometry().size())
            return known.fit;
    ADD_FAILURE() << "no fit known for " << display.geometry().width() << "x"
                  << display.geometry().height();
    return 0;
}

// The window with its frame, where the X server has it.
QRect outer(const QWidget &window)
{
    const X11Window x(window);
    return x.geometry().marginsAdded(x.frameExtents());
}

bool maximized(const X11Window &x)
{
    return x.atoms("_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_VERT");
}

// As a teacher takes the main window to the projector: un-maximizes it, drags it there, and
// maximizes it again.
void moveTo(Form &window, QScreen &display)
{
    const X11Window x(window);
    x.requestMaximized(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maximized(x); }));
    const QPoint to = display.geometry().topLeft() + QPoint(40, 40);
    // The window goes back to its own place once the window manager has un-maximized it
    // (Form): it is dragged again until it stays on the other monitor.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (window.screen() == &display)
                return true;
            QProcess::execute(QStringLiteral("xdotool"),
                              {"windowmove", QString::number(x.id()), QString::number(to.x()),
                               QString::number(to.y())});
            return false;
        },
        10000));
    x.requestMaximized(true);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return maximized(x) && display.geometry().contains(outer(window)) &&
               window.screen() == &display;
    }));
}

TEST_F(Screens, EveryWindowOpensOnTheMainWindowsMonitorAndTheFitFollowsIt)
{
    if (QGuiApplication::screens().size() != 2)
        GTEST_SKIP() << "one monitor";
    QScreen *laptop = QGuiApplication::primaryScreen();
    QScreen *projector = QGuiApplication::screens().at(0) == laptop
                             ? QGuiApplication::screens().at(1)
                             : QGuiApplication::screens().at(0);
    EXPECT_EQ(main->screen(), laptop);
    for (QScreen *display : {laptop, projector, laptop}) {
        const std::string where = display == laptop ? "on the laptop" : "on the projector";
        if (main->screen() != display)
            moveTo(*main, *display);
        EXPECT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() == fitOf(*display); }))
            << where << ": " << main->zoomFactor();
        for (const Kind &kind : kinds) {
            whileOpen(kind, [&](Form &window) {
                EXPECT_EQ(window.screen(), display) << kind.title << " " << where;
                const QRect shown = outer(window);
                EXPECT_TRUE(display->geometry().contains(shown))
                    << kind.title << " " << where << " at " << shown.x() << "," << shown.y();
                EXPECT_EQ(window.zoomFactor(), main->zoomFactor()) << kind.title << " " << where;
            });
        }
    }
}

// Shrunk, the screen refits the windows, so "Выход" stays in view; grown, they grow back.
// A factor the keys chose stays while it fits, and Ctrl+0 then fits to the screen as it is.
TEST_F(Screens, ResizingTheScreenRefitsUnlessTheKeysChoseTheFactor)
{
    QScreen *display = main->screen();
    const QSize large = display->geometry().size();
    if (large != QSize(2560, 1440))
        GTEST_SKIP() << "not the screen that is resized";
    const auto resize = [&](QSize size) {
        // Without its output the server's screen takes any size up to the one it started at.
        const QString fb = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xrandr"),
                                    {"--output", "screen", "--off", "--fb", fb}),
                  0);
    };
    const QSize small(1920, 1080);
    const auto inView = [&] {
        const QRect exit(main->BitBtn1->mapToGlobal(QPoint(0, 0)), main->BitBtn1->size());
        return main->screen()->availableGeometry().contains(exit);
    };
    const struct {
        QSize size;
        const char *keys; // pressed before the resize
        double factor;
    } steps[] = {
        {small, nullptr, 1.35},
        {large, nullptr, 1.85},
        {small, "ctrl+plus", 1.35}, // clamped to what fits
        {large, "ctrl+minus", 1.35 / 1.1},
        {small, nullptr, 1.35 / 1.1},
    };
    for (const auto &step : steps) {
        if (step.keys != nullptr)
            keys({step.keys});
        resize(step.size);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return std::abs(main->zoomFactor() - step.factor) < 1e-9 &&
                   main->screen()->availableGeometry().width() == step.size.width();
        })) << step.size.width()
            << " after " << (step.keys != nullptr ? step.keys : "nothing") << ": screen "
            << main->screen()->availableGeometry().width() << " wide, " << main->zoomFactor();
        EXPECT_TRUE(QTest::qWaitFor(inView)) << step.size.width();
    }
    keys({"ctrl+0"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() == 1.35; }));
    resize(large);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() == 1.85; }));
}

} // namespace
