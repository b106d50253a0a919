// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's content stands: F11 twice, or the zoom keys and Ctrl+0, put every control
// back where it stood, and the main window's designed area stands in the middle of its client
// area, in full screen too.
#include "DesktopFixture.h"
#include "platform/forms/Zoom.h"

#include <QScrollArea>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace curves::platform;

namespace {

// Where each named control stands on the window's client area (however far it is scrolled).
std::map<QString, QRect> places(const Form &window)
{
    std::map<QString, QRect> found;
    for (const QWidget *control :
         window.client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty() && !control->isHidden())
            found[control->objectName()] = control->geometry();
    return found;
}

// How far the main window's designed area (1032x742, its picture at 312, 64) stands from
// the middle of its client area, in each dimension; nothing where the area does not fit (it
// scrolls from its corner).
std::optional<QPoint> offCentre(const TForm1 &main)
{
    const double factor = main.zoomFactor();
    const QWidget *room = main.findChild<QScrollArea *>(QStringLiteral("clientScroll"));
    const QSize area = zoomed(QSize(1032, 742), factor);
    if (area.width() > room->width() || area.height() > room->height())
        return std::nullopt;
    const QPoint corner =
        main.Image1->mapTo(room, QPoint(0, 0)) - zoomed(QRect(312, 64, 1, 1), factor).topLeft();
    return QPoint(2 * corner.x() + area.width() - room->width(),
                  2 * corner.y() + area.height() - room->height()) /
           2;
}

bool centred(const TForm1 &main)
{
    const std::optional<QPoint> off = offCentre(main);
    return !off || (std::abs(off->x()) <= 2 && std::abs(off->y()) <= 2);
}

std::string offCentreText(const TForm1 &main)
{
    const std::optional<QPoint> off = offCentre(main);
    return off ? std::to_string(off->x()) + "," + std::to_string(off->y()) : "larger than room";
}

TEST_F(Desktop, FullScreenAndBackAndTheZoomKeysPutEveryControlBackAndTheContentIsCentred)
{
    if (!windowManagerMaximizes())
        GTEST_SKIP() << "no window manager";
    const auto roundTrips = [&](Form &window, const char *title) {
        const std::map<QString, QRect> before = places(window);
        // Full screen: the main window's content in the middle, at factor 1 too.
        keys({"F11"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); })) << title;
        if (&window == main) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return centred(*main); }))
                << "full screen: " << offCentreText(*main);
        }
        keys({"F11"});
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !window.isFullScreen() && places(window) == before;
        })) << title
            << ": the controls moved after F11 twice";
        keys({"ctrl+plus"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return places(window) != before; })) << title;
        keys({"ctrl+0"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return places(window) == before; }))
            << title << ": the controls moved after Ctrl+plus and Ctrl+0";
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return centred(*main) || main->zoomFactor() == 1.0; }))
        << offCentreText(*main);
    roundTrips(*main, "main window");
    for (const Kind &kind : kinds)
        whileOpen(kind, [&](Form &window) { roundTrips(window, kind.title); });
}

} // namespace
