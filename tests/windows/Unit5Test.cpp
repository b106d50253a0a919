// SPDX-License-Identifier: GPL-3.0-or-later
#include "Animation.h"
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "MotionModels.h"
#include "Unit5.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

// Drives the TForm5 window through its slider and its tick handler, and checks the drawn satellite
// against a second model that serves as an oracle. The two stay in step only if the oracle is told
// of everything the window goes through: open() for each window opened, sliderChanged() for each
// new slider position, and one tick for each tick. Tests that use no oracle compare with fixed
// places, texts and geometry. The window's own timer is stopped on opening, and one test starts it
// again to see that it really drives the motion.
class Transformation : public ::testing::Test {
protected:
    // Opens the window as the menu does, with its timer left to the test.
    std::unique_ptr<TForm5> open()
    {
        auto window = createForm<TForm5>(models.transform());
        // A tick of the window's own would put it a move ahead of the oracle.
        window->Timer1.stop();
        showOnScreen(*window);
        // Repeated for each window, because opening one also changes the state of the model it is
        // given.
        oracle.open();
        return window;
    }

    // One tick of the window and of a model fed the same slider changes; the satellite must
    // stand where the model put it, the background where it was.
    void tickAndCompare(TForm5 &window)
    {
        // The oracle moves first and yields the old and new places. The fatal check below guards
        // the dereferences; it leaves this helper, but the calling test goes on.
        const auto expected = oracle.tick();
        ASSERT_TRUE(expected);
        window.Timer1Timer();
        const QImage &layer = window.scene.image();
        EXPECT_TRUE(spriteAt(layer, pixelPoint(expected->newPos)));
        EXPECT_TRUE(backgroundAt(layer, background, pixelPoint(expected->oldPos),
                                 pixelPoint(expected->newPos)));
    }

    RunTimeFolder folder;
    QImage background = backgroundPicture(QStringLiteral("фон3.bmp"));
    // Shared by the windows a test opens one after another, so the selected path survives a
    // reopening.
    curves::MotionModels models;
    // Separate from the model the window uses. Agreement shows that the window passes on the
    // slider and the ticks and draws at the right place; the fixed places in the test of the first
    // ticks pin the motion itself.
    curves::TransformModel oracle;
};

TEST_F(Transformation, IsDesignedWithPictureSpeedMarksSliderAndButton)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Модели превращения"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(window->windowFlags() & Qt::CustomizeWindowHint); // the default title bar
    EXPECT_EQ(window->Image1->geometry(), QRect(8, 0, 1001, 633));
    // The picture is one pixel smaller each way than the control that holds it.
    EXPECT_EQ(window->Image1->picture().size(), QSize(1000, 632));

    const std::vector<std::pair<QLabel *, QString>> marks{
        {window->Label1, QStringLiteral("7,9 км/с ")},
        {window->Label2, QStringLiteral("11,2 км/с ")},
        {window->Label3, QStringLiteral("16,7 км/с ")}};
    // Matched by index with the marks above, so both lists must keep the same order and length.
    const std::vector<QPoint> places{{208, 688}, {424, 688}, {696, 688}};
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].first->text(), marks[i].second);
        EXPECT_EQ(marks[i].first->pos(), places[i]);
        EXPECT_TRUE(marks[i].first->isVisible());
        EXPECT_FALSE(marks[i].first->accessibleName().isEmpty());
    }

    QSlider *slider = window->TrackBar1;
    EXPECT_EQ(slider->geometry(), QRect(208, 640, 801, 33));
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 297);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(slider->accessibleName(), QStringLiteral("Начальная скорость"));
    // The ampersand marks the letter that works as the keyboard shortcut and is not displayed as
    // such.
    EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("&Назад"));
    EXPECT_EQ(window->BitBtn1->geometry(), QRect(24, 672, 75, 25));
    EXPECT_EQ(window->Timer1.interval(), 15);
    EXPECT_EQ(window->Timer1.timerType(), Qt::PreciseTimer);
}

TEST_F(Transformation, FirstTicksOfAFreshRunCircleFromTheRightOfEarth)
{
    const auto window = open();
    // Written out, not taken from the oracle, so an error shared by both models would still show
    // here.
    const std::vector<QPoint> moves{{590, 280}, {589, 280}, {589, 281}};
    for (QPoint at : moves) {
        window->Timer1Timer();
        EXPECT_TRUE(spriteAt(window->scene.image(), at)) << at.x() << "," << at.y();
    }
    // The first move's old place was (0, 0): the background is back there.
    EXPECT_TRUE(backgroundAt(window->scene.image(), background, QPoint(0, 0), moves.back()));
}

TEST_F(Transformation, TimerDrivesTheSatelliteWhileTheWindowIsShown)
{
    const auto window = open();
    // Undoes the stop made in open(); no tick is called by hand in this test.
    window->Timer1.start();
    // The timer's ticks alone draw the satellite and take it on from its first place.
    EXPECT_TRUE(QTest::qWaitFor([&window] {
        // Both halves are needed: before the first tick there is no satellite at (590, 280)
        // either, so the second condition alone would already hold on an empty layer.
        return !blank(window->scene.image()) && !spriteAt(window->scene.image(), QPoint(590, 280));
    }));
    window->Timer1.stop();
}

// Keys move the slider as the user's change; each change selects the law at the next tick.
TEST_F(Transformation, SliderMovedByKeysChangesThePath)
{
    const auto window = open();
    QSlider *slider = window->TrackBar1;
    slider->setFocus();
    // One tick at the initial position 1, so the first key changes a path already under way.
    tickAndCompare(*window);
    // Right adds 1 and a page key moves by 10: 1, 2, 12, 22 and so on to 52. End and Home jump to
    // the limits 297 and 1.
    const std::vector<std::pair<Qt::Key, int>> presses{
        {Qt::Key_Right, 2},      {Qt::Key_PageUp, 12}, // circle, S grows
        {Qt::Key_PageUp, 22},    {Qt::Key_PageUp, 32},
        {Qt::Key_PageUp, 42},    {Qt::Key_PageUp, 52}, // ellipse
        {Qt::Key_End, 297},                            // hyperbola
        {Qt::Key_PageDown, 287}, {Qt::Key_Home, 1},    // back to the circle, S = 111
    };
    for (const auto &[key, position] : presses) {
        QTest::keyClick(slider, key);
        // Fatal, because from here on the oracle is fed the expected position and would follow
        // another path than the window.
        ASSERT_EQ(slider->value(), position);
        oracle.sliderChanged(position);
        // Several ticks, so that the motion along the new path is compared and not just its first
        // place.
        for (int tick = 0; tick < 3; ++tick)
            tickAndCompare(*window);
    }
}

// A screen reader hears the position and, beside it, the speed and path it stands for.
TEST_F(Transformation, SliderDescribesTheSpeedItsPositionStandsFor)
{
    const auto window = open();
    // The positions sit on both sides of each change of path: 49 and 50, 99 and 100, 198 and 199.
    // The last row returns to 1, so the description must also follow a move back.
    const std::vector<std::pair<int, const char *>> positions{
        {1, "7,9 км/с: тело движется по окружности"},
        {49, "по окружности"},
        {50, "меньше 11,2 км/с: тело движется по эллипсу"},
        {99, "по эллипсу"},
        {100, "11,2 км/с: тело движется по параболе"},
        {198, "по параболе"},
        {199, "11,2 км/с: тело движется по гиперболе"},
        {297, "по гиперболе"},
        {1, "по окружности"}};
    for (const auto &[position, said] : positions) {
        window->TrackBar1->setValue(position);
        const QString description = QAccessible::queryAccessibleInterface(window->TrackBar1)
                                        ->text(QAccessible::Description);
        EXPECT_TRUE(description.contains(QString::fromUtf8(said)))
            << position << ": " << description.toStdString();
    }
}

TEST_F(Transformation, SliderDraggedByMouseChangesThePath)
{
    const auto window = open();
    QSlider *slider = window->TrackBar1;
    // Filled in by hand because QSlider's own initStyleOption() is protected. The style needs the
    // range and the position to work out where the handle is.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    // The press must land on the handle; elsewhere on the groove a slider would page or jump
    // instead of starting a drag.
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(slider, handle.center() + QPoint(slider->width() / 2, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {},
                        handle.center() + QPoint(slider->width() / 2, 0));
    // Half the slider's width is about half of the range 1 to 297. The exact value depends on the
    // style, so the check just asks for a place beyond the ellipses, which end at 99.
    ASSERT_GT(slider->value(), 100);
    // No tick ran during the drag, so the oracle gets just the position where it ended.
    oracle.sliderChanged(slider->value());
    for (int tick = 0; tick < 3; ++tick)
        tickAndCompare(*window);
}

TEST_F(Transformation, ReopenedWindowKeepsThePathWhileItsSliderStandsAtOne)
{
    {
        const auto window = open();
        window->TrackBar1->setFocus();
        QTest::keyClick(window->TrackBar1, Qt::Key_End);
        // The oracle hears of End here and of nothing after it, as the new window's slider
        // standing at 1 must not count as a change.
        oracle.sliderChanged(297);
        tickAndCompare(*window);
        window->BitBtn1->click();
        EXPECT_FALSE(window->isVisible());
    }
    const auto window = open(); // scale back at 110, the hyperbola still selected
    // The slider shows 1, the position of the circle, while the ticks below still have to follow
    // the hyperbola.
    EXPECT_EQ(window->TrackBar1->value(), 1);
    for (int tick = 0; tick < 3; ++tick)
        tickAndCompare(*window);
}

} // namespace
