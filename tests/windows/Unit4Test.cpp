// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "MotionModels.h"
#include "Unit4.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

// Exercises the TForm4 window by clicking its controls and calling its tick handler by hand, then
// comparing the scene's pixels with a reference copy of the background. The fixture stops the
// window's timer, so a test decides exactly how many moves are made. The usual order is pick,
// launch, ticks: a pick draws the background and pauses, the launch makes the first move itself,
// and each tick adds one more. The motion model belongs to the fixture, not to the window, so a
// second window opened in the same test sees what the first one left in it.
class Experiment : public ::testing::Test {
protected:
    // Opens the window as the menu does, with its timer left to the test.
    std::unique_ptr<TForm4> open()
    {
        // The window works on the fixture's model, which is what lets a speed outlive the window
        // that picked it.
        auto window = createForm<TForm4>(models.experiment());
        // A timeout handled while events are processed would add a move, and the tests compare
        // exact places after an exact number of moves.
        window->Timer1.stop();
        showOnScreen(*window);
        return window;
    }

    static void pick(TForm4 &window, int index)
    {
        // A real click goes through the same signals as a user's choice, so the drawing and
        // pausing that follow a pick are tested with it.
        QRadioButton *item = window.RadioGroup1->item(index);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2)); // on its circle
    }

    static void launch(TForm4 &window) { QTest::mouseClick(window.Button1, Qt::LeftButton); }

    // Which of the three captions are visible, as "Label1 Label3".
    static std::string visibleCaptions(const TForm4 &window)
    {
        // The labels are visited in a fixed order, so the result can be compared as plain text; it
        // is empty when no caption shows. isVisible() is also false for a child of a hidden
        // window, so call this after open().
        std::string visible;
        for (const QLabel *label : {window.Label1, window.Label2, window.Label3})
            if (label->isVisible())
                visible += (visible.empty() ? "" : " ") + label->objectName().toStdString();
        return visible;
    }

    // Whether the layer holds the whole background picture from (0, 0).
    bool showsBackground(const QImage &layer) const
    {
        // The loops run over the background's size, so anything the layer holds beyond that size
        // is not compared.
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                if (layer.pixel(x, y) != background.pixel(x, y))
                    return false;
        return true;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    RunTimeFolder folder;
    // Read before the test body starts, so a test may delete the file later and still have the
    // reference pixels.
    QImage background = backgroundPicture(QStringLiteral("фон2.bmp"));
    // Windows are locals of the tests and go before this does.
    curves::MotionModels models;
};

TEST_F(Experiment, OpensWithOnlyItsColourAndControls)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Эксперимент"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint);
    // What the creation handler drew before the window was shown does not show.
    EXPECT_TRUE(blank(window->scene.image()));

    // Text, position and width are compared below; the heights in these rectangles are not.
    const std::vector<std::tuple<QLabel *, QRect, QString>> captions{
        {window->Label1, QRect(706, 184, 242, 63),
         QStringLiteral(
             "Тело бесконечно удаляется, постепенно освобождаясь от Земного притяжения.")},
        {window->Label2, QRect(706, 272, 250, 84),
         QStringLiteral(
             "Тело бесконечно удаляется из Солнечной системы, постепенно освобождаясь от "
             "притяжения Солнца.")},
        {window->Label3, QRect(706, 368, 276, 84),
         QStringLiteral("Тело движется по круговой орбите и при такой скорости тело становится "
                        "искусственным спутником Земли.")}};
    for (const auto &[label, place, text] : captions) {
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->pos(), place.topLeft());
        EXPECT_EQ(label->width(), place.width());
        EXPECT_FALSE(label->isVisible());
    }

    RadioGroup *group = window->RadioGroup1;
    EXPECT_EQ(group->title(), QStringLiteral("Значения начальной скорости, Vo (км/с)"));
    EXPECT_EQ(group->geometry(), QRect(700, 40, 277, 129));
    // Fatal, because the checks below index the items 0 to 2.
    ASSERT_EQ(group->count(), 3);
    const QStringList items{QStringLiteral("7.9"), QStringLiteral("11.2"), QStringLiteral("42.1")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->item(i)->text(), items[i]);
        EXPECT_FALSE(group->item(i)->accessibleName().isEmpty());
    }
    // Three columns: the items side by side.
    EXPECT_EQ(group->item(0)->y(), group->item(2)->y());
    EXPECT_LT(group->item(0)->x(), group->item(1)->x());
    EXPECT_LT(group->item(1)->x(), group->item(2)->x());
    // Index -1 means that no item is selected.
    EXPECT_EQ(group->itemIndex(), -1);
    EXPECT_EQ(group->font().pixelSize(), 13);

    EXPECT_EQ(window->Button1->text(), QStringLiteral("Полетели!!!"));
    EXPECT_EQ(window->Button1->geometry(), QRect(802, 472, 75, 25));
    EXPECT_EQ(window->BitBtn1->geometry(), QRect(720, 472, 75, 25));
    EXPECT_EQ(window->CheckBox1->text(), QStringLiteral("CheckBox1"));
    EXPECT_EQ(window->CheckBox1->geometry(), QRect(722, 16, 97, 17));
    // The hidden check box is the pause flag: while it is checked a tick moves nothing, and a
    // launch unchecks it. A new window therefore starts paused.
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_FALSE(window->CheckBox1->isVisible());
    // In milliseconds, so fifty moves a second when the timer runs.
    EXPECT_EQ(window->Timer1.interval(), 20);
    EXPECT_EQ(window->Timer1.timerType(), Qt::PreciseTimer);
}

// One speed and what its flight must look like from the launch on.
struct Flight {
    // Item of RadioGroup1: 0 is 7.9 km/s, 1 is 11.2 and 2 is 42.1.
    int index;
    // In the form visibleCaptions() returns.
    const char *caption;
    std::vector<QPoint> moves; // the first is the one the launch runs itself
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Flight.
// Failure messages then name the speed instead of dumping the bytes of the struct.
void PrintTo(const Flight &flight, std::ostream *out)
{
    *out << "speed " << flight.index << " (" << flight.caption << ")";
}

// Experiment already derives from Test, so just the parameter interface is added; it supplies
// GetParam().
class ExperimentFlight : public Experiment, public ::testing::WithParamInterface<Flight> {};

// Picking a speed pauses and draws the star field; the launch flies at once, with the
// caption of its outcome.
TEST_P(ExperimentFlight, PickThenLaunchFliesWithItsCaption)
{
    const auto window = open();
    pick(*window, GetParam().index);
    EXPECT_EQ(window->RadioGroup1->itemIndex(), GetParam().index);
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_TRUE(showsBackground(window->scene.image()));
    window->Timer1Timer(); // paused: nothing
    EXPECT_TRUE(showsBackground(window->scene.image()));

    launch(*window);
    EXPECT_FALSE(window->CheckBox1->isChecked());
    EXPECT_EQ(visibleCaptions(*window), GetParam().caption);
    // The launch point gets its own background back; every later move puts back what it
    // saved.
    QPoint saved(437, 243);
    // Both start at the launch point and then follow the satellite, so each move is checked
    // against the place of the move before. For speed 0, move 1 goes from (437, 243) to (412,
    // 211), and move 2 is checked from (412, 211) to (413, 212).
    QPoint old(437, 243);
    // Five places mean one launch and four ticks, because the tick is skipped for the first place.
    for (size_t i = 0; i < GetParam().moves.size(); ++i) {
        if (i > 0)
            window->Timer1Timer();
        const QPoint at = GetParam().moves[i];
        const QImage &layer = window->scene.image();
        EXPECT_TRUE(spriteAt(layer, at)) << "move " << i + 1;
        EXPECT_TRUE(patchAt(layer, background, saved, old, at)) << "move " << i + 1;
        saved = old = at;
    }
}

// Neighbouring places may be equal: speed 0 stands at (414, 214) for two moves, since a move can
// be shorter than a pixel. At speed 1 the horizontal steps shrink from 21 to 20, 18 and 17 pixels.
INSTANTIATE_TEST_SUITE_P(
    Speeds, ExperimentFlight,
    ::testing::Values(
        Flight{0, "Label3", {{412, 211}, {413, 212}, {413, 213}, {414, 214}, {414, 214}}},
        Flight{1, "Label1", {{1, 520}, {22, 519}, {42, 517}, {60, 516}, {77, 514}}},
        Flight{2, "Label2", {{247, 595}, {245, 594}, {244, 593}, {243, 592}, {242, 591}}}));

// With the launch's own move and 20 ticks, the first flight is 21 moves along when the second pick
// interrupts it. The pick repaints the background but leaves the old caption up; the next launch
// changes the caption.
TEST_F(Experiment, PickingMidFlightStopsItAndTheNextLaunchStartsFromTheLaunchPoint)
{
    const auto window = open();
    pick(*window, 0);
    launch(*window);
    for (int tick = 0; tick < 20; ++tick)
        window->Timer1Timer();

    pick(*window, 1);
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_TRUE(showsBackground(window->scene.image())); // the satellite is painted over
    window->Timer1Timer();
    EXPECT_TRUE(showsBackground(window->scene.image()));
    EXPECT_EQ(visibleCaptions(*window), "Label3");

    launch(*window);
    EXPECT_EQ(visibleCaptions(*window), "Label1");
    // The first place in the table for speed 1, so nothing of the first flight's progress is
    // carried over.
    EXPECT_TRUE(spriteAt(window->scene.image(), QPoint(1, 520)));
}

struct Relaunch {
    // Also used as the suffix of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char *name;
    int index;
    int ticksBefore;           // of the first flight, after its launch
    std::vector<QPoint> moves; // of the second flight, the first run by its launch
};

void PrintTo(const Relaunch &relaunch, std::ostream *out)
{
    *out << relaunch.name;
}

class ExperimentRelaunch : public Experiment, public ::testing::WithParamInterface<Relaunch> {};

// Launching again during or after a flight leaves one satellite on an intact background: the
// old one is gone and the launch point keeps its own pixels.
TEST_P(ExperimentRelaunch, LeavesOneSatelliteOnAnIntactBackground)
{
    const auto window = open();
    pick(*window, GetParam().index);
    launch(*window);
    for (int tick = 0; tick < GetParam().ticksBefore; ++tick)
        window->Timer1Timer();
    // No pick comes between the launches, so no repaint of the background by a pick can hide
    // remains of the first flight; the launch has to remove them.
    launch(*window);
    for (size_t i = 0; i < GetParam().moves.size(); ++i) {
        if (i > 0)
            window->Timer1Timer();
        EXPECT_TRUE(onlySatelliteAt(window->scene.image(), background, GetParam().moves[i]))
            << "move " << i + 1;
    }
}

// The expected places repeat the first two of the same speeds in the table above: a relaunch flies
// exactly as a first launch does.
INSTANTIATE_TEST_SUITE_P(
    Flights, ExperimentRelaunch,
    ::testing::Values(Relaunch{"OrbitMidFlight", 0, 20, {{412, 211}, {413, 212}}},
                      // The first flight ended far outside the picture.
                      Relaunch{"AfterAnEscapeFromTheSunEnded", 2, 170, {{247, 595}, {245, 594}}}),
    [](const auto &info) { return std::string(info.param.name); });

// The launch clears the pause flag even here, but with a fresh model there is no speed to fly at,
// so the tick draws nothing and no caption appears.
TEST_F(Experiment, LaunchWithNoSpeedPickedMovesNothing)
{
    const auto window = open();
    launch(*window);
    EXPECT_FALSE(window->CheckBox1->isChecked());
    window->Timer1Timer();
    EXPECT_TRUE(blank(window->scene.image()));
    EXPECT_EQ(visibleCaptions(*window), "");
}

TEST_F(Experiment, ReopenedWindowHasNoSelectionButKeepsTheSpeed)
{
    {
        // The inner scope destroys the first window before the second is created; the model stays
        // in the fixture.
        const auto window = open();
        pick(*window, 0);
        launch(*window);
        window->BitBtn1->click();
        EXPECT_FALSE(window->isVisible());
    }
    const auto window = open();
    EXPECT_EQ(window->RadioGroup1->itemIndex(), -1);
    // Nothing is picked in this window. It flies at 7.9 km/s because the model still holds the
    // first window's choice.
    launch(*window);
    EXPECT_EQ(visibleCaptions(*window), "Label3");
    EXPECT_TRUE(spriteAt(window->scene.image(), QPoint(412, 211)));
}

TEST_F(Experiment, SpeedGroupIsReachedAndWorkedByKeyboard)
{
    const auto window = open();
    // focusWidget() is null while the application has no active window, and the keys below are
    // sent to the widget it returns.
    QApplication::setActiveWindow(window.get());
    window->BitBtn1->setFocus();
    QWidget *focused = nullptr;
    // Tab is pressed until an item gets selected, six times at most, so a broken tab order ends in
    // a failure and not in an endless loop.
    for (int press = 0; press < 6 && window->RadioGroup1->itemIndex() == -1; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (focused == window->RadioGroup1->item(0))
            QTest::keyClick(focused, Qt::Key_Space);
    }
    ASSERT_EQ(focused, window->RadioGroup1->item(0));
    EXPECT_EQ(window->RadioGroup1->itemIndex(), 0);
    EXPECT_TRUE(showsBackground(window->scene.image()));

    QTest::keyClick(focused, Qt::Key_Right);
    EXPECT_EQ(window->RadioGroup1->itemIndex(), 1);
    launch(*window);
    EXPECT_EQ(visibleCaptions(*window), "Label1");
}

// Up and Left go to the speed before, Down and Right to the next, round the group either
// way; each selects the speed it goes to.
TEST_F(Experiment, TheArrowsSelectTheSpeedsInTurnRoundTheGroup)
{
    // Each row stands alone. Down and Right add one and wrap from 2 to 0; Up and Left subtract one
    // and wrap from 0 to 2.
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{0, Qt::Key_Down, 1},  {1, Qt::Key_Down, 2}, {2, Qt::Key_Down, 0},
                 {2, Qt::Key_Right, 0}, {0, Qt::Key_Up, 2},   {0, Qt::Key_Left, 2},
                 {2, Qt::Key_Up, 1}};
    const auto window = open();
    QApplication::setActiveWindow(window.get());
    for (const auto &c : cases) {
        QRadioButton *from = window->RadioGroup1->item(c.from);
        from->setFocus();
        // Selects the starting item afresh, so a row does not depend on where the row before it
        // ended.
        from->click();
        QTest::keyClick(from, c.key);
        EXPECT_EQ(window->RadioGroup1->itemIndex(), c.to) << c.from << " " << c.key;
        EXPECT_EQ(QApplication::focusWidget(), window->RadioGroup1->item(c.to))
            << c.from << " " << c.key;
    }
}

TEST_F(Experiment, FailingReloadKeepsTheSpeedAndIsReportedPerPick)
{
    const auto window = open();
    pick(*window, 0);
    // The first pick has already loaded the picture, so the removal affects the picks that follow.
    folder.remove(QStringLiteral("фон2.bmp"));
    RecordedErrors errors;
    pick(*window, 2);
    // Fatal, because the next check reads the first text.
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                   .arg(folder.path(QStringLiteral("фон2.bmp"))));
    EXPECT_TRUE(window->CheckBox1->isChecked());
    // The failed pick of speed 2 must leave the model at speed 0, so the caption is the one for
    // the orbit.
    launch(*window);
    EXPECT_EQ(visibleCaptions(*window), "Label3"); // still the orbit
    pick(*window, 1);
    EXPECT_EQ(errors.texts.size(), 2u);
}

} // namespace
