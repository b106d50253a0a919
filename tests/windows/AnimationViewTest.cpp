// SPDX-License-Identifier: GPL-3.0-or-later
// The animation view with the sprite animations' scene: what is drawn, when it reaches the
// screen, and what a move repaints.
#include "PaintLog.h"
#include "TestApplication.h"

#include "Raster.h"
#include "animation/SpriteScene.h"
#include "platform/Form.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace curves::platform;

namespace {

QImage square(int size, QColor colour)
{
    QImage image(size, size, curves::kRasterFormat);
    image.fill(colour);
    return image;
}

const QRgb navy = QColor(0, 0, 128).rgb();

class SpriteView : public ::testing::Test {
protected:
    SpriteView()
        : window(QStringLiteral("Вид"), clNavy, Opens::Normal, TitleBar::Default),
          view(scene.addViewOver(window))
    {
        window.resize(400, 300);
    }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    // What the window system has of the window now, in the client's coordinates, with no
    // event handled first.
    QImage shown() const { return onScreen(*window.client()); }

    Form window;
    curves::SpriteScene scene;
    curves::AnimationView *view;
};

TEST_F(SpriteView, DrawingBeforeTheFirstShowingDoesNotShow)
{
    scene.drawImage(QPoint(0, 0), square(50, Qt::red));
    scene.present();
    show();
    EXPECT_EQ(scene.image().pixel(10, 10), 0u);
    EXPECT_EQ(shown().pixel(10, 10), navy);
}

TEST_F(SpriteView, DrawingSurvivesRepaintHidingAndResizing)
{
    show();
    scene.drawImage(QPoint(300, 200), square(20, Qt::red));
    scene.present();
    window.client()->repaint();
    window.hide();
    window.show();
    window.resize(200, 150); // the drawing lies outside for a while
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->width() <= 200; }));
    window.resize(400, 300);
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->width() > 320 && view->height() > 220; }));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return shown().pixel(310, 210) == QColor(Qt::red).rgb(); }));
}

// Transparent pixels let the window's own colour through; keyed drawing leaves them alone.
TEST_F(SpriteView, TransparentPixelsShowTheWindowAndKeyedOnesKeepWhatWasDrawn)
{
    show();
    scene.drawImage(QPoint(0, 0), square(40, Qt::red));
    QImage keyed = square(40, Qt::green);
    keyed.setPixel(5, 5, 0);
    scene.drawKeyed(QPoint(0, 0), keyed);
    scene.drawImage(QPoint(20, 20), square(10, Qt::transparent));
    scene.present();
    const QImage after = shown();
    EXPECT_EQ(after.pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(after.pixel(6, 6), QColor(Qt::green).rgb());
    EXPECT_EQ(after.pixel(25, 25), navy);
}

// A sequence of drawings, each a keyed square or a plain one.
struct Drawing {
    QPoint at;
    QColor colour;
    bool keyed;
};

struct Sequence {
    const char *what;
    std::vector<Drawing> drawings;
};

void PrintTo(const Sequence &sequence, std::ostream *out)
{
    *out << sequence.what;
}

class Shows : public SpriteView, public ::testing::WithParamInterface<Sequence> {};

// Whatever moves and whatever stays, the screen shows the retained pixels over the window's
// colour, to the bit, as a whole repaint does.
TEST_P(Shows, TheRetainedPixelsOverTheWindowsColour)
{
    show();
    for (const Drawing &drawing : GetParam().drawings) {
        if (drawing.keyed)
            scene.drawKeyed(drawing.at, square(30, drawing.colour));
        else
            scene.drawImage(drawing.at, square(30, drawing.colour));
        scene.present();
    }
    QImage expected(window.client()->size(), QImage::Format_RGB32);
    expected.fill(QColor(0, 0, 128));
    QPainter(&expected).drawImage(QPoint(0, 0), scene.image());
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(window.client()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

const QColor moving = Qt::green;
const QColor patch = Qt::red;

INSTANTIATE_TEST_SUITE_P(
    Moves, Shows,
    ::testing::Values(
        Sequence{"a satellite covered whole by its patch",
                 {{{50, 50}, moving, true}, {{50, 50}, patch, false}, {{60, 50}, moving, true}}},
        Sequence{"a patch put back beside the satellite leaves part of it",
                 {{{50, 50}, moving, true}, {{65, 40}, patch, false}, {{90, 90}, moving, true}}},
        Sequence{"two satellites, the first left where it stood",
                 {{{50, 50}, moving, true}, {{120, 80}, moving, true}}},
        Sequence{"a transparent patch over the satellite",
                 {{{50, 50}, moving, true}, {{50, 50}, Qt::transparent, false}}}),
    [](const ::testing::TestParamInfo<Sequence> &info) {
        return "Sequence" + std::to_string(info.index);
    });

struct Above {
    const char *what;
    QRect control; // a control above the view, in the client's coordinates
};

void PrintTo(const Above &above, std::ostream *out)
{
    *out << above.what;
}

class MoveUnder : public SpriteView, public ::testing::WithParamInterface<Above> {};

// A move reaches the screen at once, without the event loop, and repaints no more than the
// rectangles it touched; a control above the view stays on top, whether the move passes beside it
// or under it; a drawing far away touches nothing.
TEST_P(MoveUnder, AMoveRepaintsAtOnceOnlyWhatItTouched)
{
    const QRect control = GetParam().control;
    QWidget *above = nullptr;
    if (control.isValid()) {
        above = new QWidget(window.client());
        above->setGeometry(control);
        above->setAutoFillBackground(true);
        QPalette palette = above->palette();
        palette.setColor(QPalette::Window, Qt::yellow);
        above->setPalette(palette);
    }
    show();
    PaintLog log;
    view->installEventFilter(&log);
    const QImage before = shown();
    scene.drawImage(QPoint(10, 10), square(30, Qt::red));
    scene.drawKeyed(QPoint(100, 50), square(30, Qt::green));
    scene.drawImage(QPoint(200, 100), square(30, Qt::transparent));
    scene.drawImage(QPoint(-100000, 2000000000), square(30, Qt::blue));
    EXPECT_TRUE(log.painted.isEmpty());
    scene.present();

    // The transparent square over nothing drawn changes nothing on screen: it may be left out.
    const QRegion changed = QRegion(10, 10, 30, 30) | QRegion(100, 50, 30, 30);
    const QRegion touched = changed | QRegion(200, 100, 30, 30);
    const QRegion covered = above != nullptr ? QRegion(control) : QRegion();
    EXPECT_TRUE((log.painted - touched).isEmpty());
    EXPECT_TRUE((changed - covered - log.painted).isEmpty());
    const QImage after = shown();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb expected = control.contains(x, y)                  ? QColor(Qt::yellow).rgb()
                                  : QRect(10, 10, 30, 30).contains(x, y)  ? QColor(Qt::red).rgb()
                                  : QRect(100, 50, 30, 30).contains(x, y) ? QColor(Qt::green).rgb()
                                  : touched.contains(QPoint(x, y))        ? navy
                                                                          : before.pixel(x, y);
            ASSERT_EQ(after.pixel(x, y), expected) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MoveUnder,
    ::testing::Values(Above{"nothing above", QRect()},
                      Above{"a control between the rectangles", QRect(60, 15, 20, 20)},
                      Above{"a control over a rectangle", QRect(30, 30, 20, 20)}),
    [](const ::testing::TestParamInfo<Above> &info) {
        return std::string(info.param.control.isValid() ? "Control" : "Nothing") +
               std::to_string(info.index);
    });

} // namespace
