// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintLog.h"
#include "TestApplication.h"

#include "Raster.h"
#include "platform/DrawingLayer.h"
#include "platform/Form.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

QImage square(int size, QColor colour)
{
    QImage image(size, size, curves::kRasterFormat);
    image.fill(colour);
    return image;
}

class Layer : public ::testing::Test {
protected:
    Layer()
        : window(QStringLiteral("Слой"), clNavy, Opens::Normal, TitleBar::Default),
          layer(new DrawingLayer(window.client()))
    {
        window.resize(400, 300);
    }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QRgb onScreen(QPoint at) { return window.client()->grab().toImage().pixel(at); }

    Form window;
    DrawingLayer *layer;
};

TEST_F(Layer, DrawingBeforeTheFirstShowingDoesNotShow)
{
    layer->drawImage(QPoint(0, 0), square(50, Qt::red));
    show();
    EXPECT_EQ(layer->image().pixel(10, 10), 0u);
    EXPECT_EQ(onScreen(QPoint(10, 10)), QColor(0, 0, 128).rgb());
}

TEST_F(Layer, DrawingSurvivesRepaintHidingAndResizing)
{
    show();
    layer->drawImage(QPoint(300, 200), square(20, Qt::red));
    window.client()->repaint();
    window.hide();
    window.show();
    window.resize(200, 150); // the drawing lies outside for a while
    QTest::qWait(20);
    window.resize(400, 300);
    QTest::qWait(20);
    EXPECT_EQ(onScreen(QPoint(310, 210)), QColor(Qt::red).rgb());
}

// Transparent pixels let the window's own colour through; keyed drawing leaves them alone.
TEST_F(Layer, TransparentPixelsShowTheWindowAndKeyedOnesKeepTheLayer)
{
    show();
    layer->drawImage(QPoint(0, 0), square(40, Qt::red));
    QImage keyed = square(40, Qt::green);
    keyed.setPixel(5, 5, 0);
    layer->drawKeyed(QPoint(0, 0), keyed);
    layer->drawImage(QPoint(20, 20), square(10, Qt::transparent));
    EXPECT_EQ(onScreen(QPoint(5, 5)), QColor(Qt::red).rgb());
    EXPECT_EQ(onScreen(QPoint(6, 6)), QColor(Qt::green).rgb());
    EXPECT_EQ(onScreen(QPoint(25, 25)), QColor(0, 0, 128).rgb());
}

// What the window system has of the window now, in the client's coordinates, with no
// event handled first.
QImage backingStore(Form &window)
{
    return onScreen(*window.client());
}

// A move reaches the screen at once, over the window as it was painted, and only where it
// drew: neither the layer nor the window beneath is repainted for it.
TEST_F(Layer, DrawingIsOnScreenAtOnceWithoutRepaintingTheWindow)
{
    show();
    QCoreApplication::processEvents();
    PaintLog layerLog;
    PaintLog clientLog;
    layer->installEventFilter(&layerLog);
    window.client()->installEventFilter(&clientLog);
    const QImage before = backingStore(window);
    layer->drawImage(QPoint(10, 10), square(30, Qt::red));
    layer->drawKeyed(QPoint(100, 50), square(30, Qt::green));
    layer->drawImage(QPoint(200, 100), square(30, Qt::transparent));
    layer->drawImage(QPoint(-100000, 2000000000), square(30, Qt::blue)); // far away: nothing
    layer->present();

    const QImage after = backingStore(window);
    const QRegion touched =
        QRegion(10, 10, 30, 30) | QRegion(100, 50, 30, 30) | QRegion(200, 100, 30, 30);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb expected = QRect(10, 10, 30, 30).contains(x, y)    ? QColor(Qt::red).rgb()
                                  : QRect(100, 50, 30, 30).contains(x, y) ? QColor(Qt::green).rgb()
                                  : touched.contains(QPoint(x, y))        ? QColor(0, 0, 128).rgb()
                                                                          : before.pixel(x, y);
            ASSERT_EQ(after.pixel(x, y), expected) << x << ", " << y;
        }
    QTest::qWait(30);
    EXPECT_TRUE(layerLog.painted.isEmpty());
    EXPECT_TRUE(clientLog.painted.isEmpty());
}

// A move whose rectangles lie either side of a control above the layer, not under it, goes
// straight to the screen and leaves the control as it was painted.
TEST_F(Layer, AMoveEitherSideOfAControlAboveLeavesTheControl)
{
    auto *above = new QWidget(window.client());
    above->setGeometry(60, 15, 20, 20);
    above->setAutoFillBackground(true);
    QPalette palette = above->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    above->setPalette(palette);
    show();
    QCoreApplication::processEvents();
    PaintLog log;
    layer->installEventFilter(&log);
    layer->drawImage(QPoint(10, 10), square(30, Qt::red));
    layer->drawKeyed(QPoint(100, 20), square(30, Qt::green));
    layer->present();

    EXPECT_TRUE(log.painted.isEmpty());
    const QImage after = backingStore(window);
    for (int y = 15; y < 35; ++y)
        for (int x = 60; x < 80; ++x)
            ASSERT_EQ(after.pixel(x, y), QColor(Qt::yellow).rgb()) << x << ", " << y;
    EXPECT_EQ(after.pixel(15, 15), QColor(Qt::red).rgb());
    EXPECT_EQ(after.pixel(125, 45), QColor(Qt::green).rgb());
}

// Under a control above the layer, or before the window was painted, the window repaints
// just the rectangles a move touched.
TEST_F(Layer, UnderAControlAMoveRepaintsOnlyWhatItTouched)
{
    auto *above = new QWidget(window.client());
    above->setGeometry(30, 30, 20, 20);
    show();
    QCoreApplication::processEvents();
    PaintLog log;
    layer->installEventFilter(&log);
    layer->drawImage(QPoint(10, 10), square(30, Qt::red));
    layer->drawKeyed(QPoint(100, 50), square(30, Qt::green));
    EXPECT_TRUE(log.painted.isEmpty());
    layer->present(); // at once, without the event loop
    const QRegion touched = QRegion(10, 10, 30, 30).united(QRegion(100, 50, 30, 30));
    EXPECT_EQ(log.painted, touched);
    QTest::qWait(30);
    EXPECT_EQ(log.painted, touched);
    EXPECT_EQ(backingStore(window).pixel(15, 15), QColor(Qt::red).rgb());
}

} // namespace
