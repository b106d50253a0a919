// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's content stands: F11 twice, or the zoom keys and Ctrl+0, put every control
// back where it stood, and the main window's designed area stands in the middle of its client
// area, in full screen too.
#include "DesktopFixture.h"
#include "platform/Zoom.h"

#include <QScrollArea>

#include <gtest/gtest.h>

#include <map>

using namespace curves::platform;

namespace {

// Where each named control of the window's client area stands on the screen.
std::map<QString, QRect> places(const Form &window)
{
    std::map<QString, QRect> found;
    for (const QWidget *control :
         window.client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty() && !control->isHidden())
            found[control->objectName()] =
                QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    return found;
}

// How far the main window's designed area (1032x742, its picture at 312, 64) stands from
// the middle of the client area, in each dimension.
QPoint offCentre(const TForm1 &main)
{
    const double factor = main.zoomFactor();
    const QWidget *room = main.findChild<QScrollArea *>(QStringLiteral("clientScroll"));
    const QPoint corner =
        main.Image1->mapTo(room, QPoint(0, 0)) - zoomed(QRect(312, 64, 1, 1), factor).topLeft();
    const QSize area = zoomed(QSize(1032, 742), factor);
    return QPoint(2 * corner.x() + area.width() - room->width(),
                  2 * corner.y() + area.height() - room->height()) /
           2;
}

TEST_F(Desktop, FullScreenAndBackAndTheZoomKeysPutEveryControlBackAndTheContentIsCentred)
{
    if (!windowManagerMaximizes())
        GTEST_SKIP() << "no window manager";
    const auto roundTrips = [&](Form &window, const char *title) {
        const std::map<QString, QRect> before = places(window);
        for (const QStringList &presses :
             {QStringList{"F11"}, QStringList{"F11"}, QStringList{"ctrl+plus", "ctrl+0"}}) {
            keys(presses);
            // Full screen: the main window's content in the middle, at factor 1 too.
            if (presses.first() == "F11" && &window == main) {
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    const QPoint off = offCentre(*main);
                    return window.isFullScreen() && std::abs(off.x()) <= 2 &&
                           std::abs(off.y()) <= 2;
                })) << "full screen: "
                    << offCentre(*main).x() << "," << offCentre(*main).y();
                continue;
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return places(window) == before; }))
                << title << ": the controls moved after " << presses.join(' ').toStdString();
        }
    };
    if (main->zoomFactor() > 1.0) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return offCentre(*main).manhattanLength() <= 2; }))
            << offCentre(*main).x() << "," << offCentre(*main).y();
    }
    roundTrips(*main, "main window");
    for (const Kind &kind : kinds)
        whileOpen(kind, [&](Form &window) { roundTrips(window, kind.title); });
}

} // namespace
