// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "DocumentPath.h"
#include "FlightTexts.h"
#include "MotionModels.h"
#include "PaintLog.h"
#include "Unit2.h"
#include "Unit7.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves::platform;
using curves::FlightPhase;
using curves::Orbit;
using curves::OrbitKind;

namespace {

// Records where the reference window sent it.
class RecordingBrowser : public curves::Browser {
public:
    // Keeps a reference to the list, so the list must outlive the browser.
    RecordingBrowser(QWidget *parent, QStringList &asked) : Browser(parent), asked_(asked) {}
    // Notes the path and loads nothing, so a test needs neither the document nor a real browser.
    void navigate(const QString &path) override { asked_ << path; }
    QString title() const override { return {}; }
    // The handler is dropped, so the window using this browser is not told that a load has
    // finished.
    void setLoadFinishedHandler(std::function<void(bool)>) override {}
    void setZoom(double) override {}

private:
    QStringList &asked_;
};

// Works TForm7 through its controls and compares what it shows with the launch model in the
// fixture, which window and test share. Its timer is not stopped on opening, since it stays idle
// until a launch; after that, moves come from ticks(), from the step button, or from the timer
// itself whenever events are processed.
class Launch : public ::testing::Test {
protected:
    // Opens the window as the menu does; its reference window records its document.
    std::unique_ptr<TForm7> open()
    {
        // The window calls this function when the reference on the curve is asked for.
        auto window = createForm<TForm7>(models.launch(), [this](int curve, Form &owner) {
            // Sampled at the moment of the call, while the reference window is about to open. The
            // cast to a reference throws if the owner is another kind of form.
            timerRanUnderReference = dynamic_cast<TForm7 &>(owner).Timer1.isActive();
            // The form returned is dropped at once, so the reference window is created and
            // destroyed without being shown and the test does not block. The document must
            // therefore be requested during creation to be recorded.
            createForm<TForm2>(
                curve, [this](QWidget *parent) { return new RecordingBrowser(parent, documents); });
        });
        showOnScreen(*window);
        return window;
    }

    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Calls the handler directly, so it moves the flight by an exact number of ticks without
    // waiting for the timer.
    static void ticks(TForm7 &window, int count)
    {
        for (int i = 0; i < count; ++i)
            window.Timer1Timer();
    }

    // Keeps speed and height between windows of one test.
    curves::MotionModels models;
    QStringList documents;
    // Starts as true, so a check for false also proves that the reference was really opened.
    bool timerRanUnderReference = true;
};

// What a screen reader says of a control.
QString spoken(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// Checks the state before any launch: the ranges, the readouts for a circular orbit at 300 km, the
// names given to screen readers, and which buttons can be pressed.
TEST_F(Launch, OpensWithItsControlsOnTheCircleAt300Km)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Запуск спутника"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint);

    EXPECT_EQ(window->SpinEdit1->minimum(), 0.0);
    EXPECT_EQ(window->SpinEdit1->maximum(), 20.0);
    EXPECT_EQ(window->SpinEdit1->singleStep(), 0.1);
    EXPECT_EQ(window->TrackBar1->minimum(), 0);
    // The slider counts tenths of a km/s, so 200 steps cover the spin box's range of 0 to 20.
    EXPECT_EQ(window->TrackBar1->maximum(), 200);
    EXPECT_EQ(window->SpinEdit2->minimum(), 0);
    EXPECT_EQ(window->SpinEdit2->maximum(), 2000);
    EXPECT_EQ(window->SpinEdit2->value(), 300);
    EXPECT_EQ(window->SpinEdit1->text(), QStringLiteral("7,73"));
    // The slider is coarser than the speed: 7.73 km/s stands at 77 while the model and the spin
    // box keep the finer value.
    EXPECT_EQ(window->TrackBar1->value(), 77);
    // Fatal, because the items are read by index below.
    ASSERT_EQ(window->ComboBox1->count(), 3);
    EXPECT_EQ(window->ComboBox1->itemText(0), QStringLiteral("×1"));
    EXPECT_EQ(window->ComboBox1->itemText(2), QStringLiteral("×100"));

    // Every control a screen reader reaches says what it is; the readouts say their numbers.
    const std::vector<std::pair<QWidget *, QString>> names{
        {window->SpinEdit1, QStringLiteral("Начальная скорость, км/с")},
        {window->TrackBar1, QStringLiteral("Начальная скорость")},
        {window->Button1, QStringLiteral("Первая космическая скорость, 7,73 км/с")},
        {window->Button2, QStringLiteral("Вторая космическая скорость, 10,93 км/с")},
        {window->SpinEdit2, QStringLiteral("Высота запуска, км")},
        {window->Button3, QStringLiteral("Пуск")},
        {window->Button4, QStringLiteral("Пауза")},
        {window->Button5, QStringLiteral("Шаг")},
        {window->Button6, QStringLiteral("Сначала")},
        {window->Button7, QStringLiteral("Справка о кривой")},
        {window->BitBtn1, QStringLiteral("Назад")},
        {window->PaintBox1, QStringLiteral("Рисунок: траектория спутника вокруг Земли")},
        {window->Label4, QStringLiteral("Время полёта: 0 с")},
        {window->Label5, QStringLiteral("Высота: 300,0 км")},
        {window->Label6, QStringLiteral("Скорость: 7,730 км/с")},
        {window->Label7, QStringLiteral("Расстояние от центра Земли: 6\u00a0671,0 км")},
        {window->Label8, QStringLiteral("Эксцентриситет: e = 0,0000")},
        {window->Label9, QStringLiteral("Траектория: окружность (e = 0, v = v₁)")},
        {window->Label10, QStringLiteral("Период обращения: 1 ч 30 мин 22 с")},
        {window->Label11, QStringLiteral("Высота перигея: 300,0 км")},
        {window->Label12, QStringLiteral("Высота апогея: 300,0 км")},
    };
    for (const auto &[control, name] : names)
        EXPECT_EQ(spoken(control), name) << control->objectName().toStdString();
    EXPECT_FALSE(window->PaintBox1->accessibleDescription().isEmpty());
    // On this desktop a list box says its choice; the caption beside it is its label.
    EXPECT_EQ(window->ComboBox1->accessibleName(), QStringLiteral("Скорость времени"));
    // The buddy of a label is the control its shortcut leads to, and the label also serves as that
    // control's name for a screen reader.
    EXPECT_EQ(window->Label3->buddy(), window->ComboBox1);
    EXPECT_EQ(window->Label1->buddy(), window->SpinEdit1);
    EXPECT_EQ(window->Label2->buddy(), window->SpinEdit2);

    // Before a launch there is nothing to pause, step or start again, so just the launch button is
    // enabled.
    EXPECT_TRUE(window->Button3->isEnabled());
    EXPECT_FALSE(window->Button4->isEnabled());
    EXPECT_FALSE(window->Button5->isEnabled());
    EXPECT_FALSE(window->Button6->isEnabled());
    EXPECT_FALSE(window->Label13->isVisible());
    // Nothing ticks until the launch; then at the display's pace.
    EXPECT_FALSE(window->Timer1.isActive());
    EXPECT_EQ(window->Timer1.timerType(), Qt::PreciseTimer);
    // The timer takes whole milliseconds, so its interval may differ from the exact tick by up to
    // half of one.
    EXPECT_NEAR(window->Timer1.interval(), 1000.0 * window->tickSeconds(), 0.5);
    // The readouts change about every 0.1 s. The number of ticks is whole, so the product may miss
    // that by up to a tick; at 60 ticks a second, 6 ticks meet it exactly.
    EXPECT_NEAR(window->ticksPerReadout() * window->tickSeconds(), 0.1, window->tickSeconds());
}

TEST_F(Launch, TheSliderAndTheSpinBoxGoTogether)
{
    const auto window = open();
    window->TrackBar1->setValue(90);
    EXPECT_EQ(models.launch().speed(), 9.0);
    EXPECT_EQ(window->SpinEdit1->value(), 9.0);
    window->SpinEdit1->setValue(12.5);
    EXPECT_EQ(window->TrackBar1->value(), 125);
    // 12.5 km/s is above the escape speed of 10.93 km/s at 300 km, so the path is open.
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Hyperbola);
    // Typed with a decimal point as with a comma.
    window->SpinEdit1->selectAll();
    QTest::keyClicks(window->SpinEdit1, QStringLiteral("9.5"));
    // Return commits the typed text; the model is read right after it.
    QTest::keyClick(window->SpinEdit1, Qt::Key_Return);
    EXPECT_EQ(models.launch().speed(), 9.5);
    EXPECT_EQ(window->TrackBar1->value(), 95);
    window->SpinEdit1->setValue(12.5);
    // One step left from 125 is 124, which is 12.4 km/s.
    QTest::keyClick(window->TrackBar1, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(models.launch().speed(), 12.4);
    EXPECT_EQ(window->SpinEdit1->text(), QStringLiteral("12,40"));
    EXPECT_EQ(window->Label9->text(), QStringLiteral("Траектория: гипербола (e > 1, v > v₂)"));
    EXPECT_EQ(window->Label12->text(), QStringLiteral("Высота апогея: нет, траектория незамкнута"));
}

TEST_F(Launch, TheMarksSetExactlyTheCosmicSpeedsOfTheHeight)
{
    const auto window = open();
    // Moves away from the opening speed, so the marks have to change it themselves.
    window->TrackBar1->setValue(95);
    click(window->Button2);
    // Compared exactly. A speed rounded to the 10.93 of the display or the 109 of the slider would
    // miss the escape speed and give an ellipse or a hyperbola instead of the parabola.
    EXPECT_EQ(models.launch().speed(), Orbit::escapeSpeed(300.0));
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Parabola);
    EXPECT_EQ(window->Label8->text(), QStringLiteral("Эксцентриситет: e = 1,0000"));
    EXPECT_EQ(window->TrackBar1->value(), 109);

    const int firstBefore = window->Button1->geometry().right();
    // The cosmic speeds fall with height: from 300 to 2000 km the first goes from 7.73 to 6.90
    // km/s and the second from 10.93 to 9.76.
    window->SpinEdit2->setValue(2000);
    EXPECT_EQ(window->Button1->text(), QStringLiteral("первая космическая\n6,90 км/с"));
    EXPECT_EQ(window->Button2->text(), QStringLiteral("вторая космическая\n9,76 км/с"));
    // Lower speeds: the marks move left, each still at its place on the slider.
    EXPECT_LT(window->Button1->geometry().right(), firstBefore);
    // The two marks must not run into each other, nor the first stick out to the left of the
    // slider.
    EXPECT_LT(window->Button1->geometry().right(), window->Button2->geometry().left());
    EXPECT_GE(window->Button1->x(), window->TrackBar1->x());
    click(window->Button1);
    // Exact again, since a circle needs precisely this speed.
    EXPECT_EQ(models.launch().speed(), Orbit::circularSpeed(2000.0));
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Circle);
    EXPECT_EQ(window->Label11->text(), QStringLiteral("Высота перигея: 2\u00a0000,0 км"));
}

TEST_F(Launch, FliesPausesStepsAndStartsAgainWithTheReadoutsOfTheModel)
{
    const auto window = open();
    window->TrackBar1->setValue(90);
    click(window->Button3);
    EXPECT_TRUE(window->Timer1.isActive());
    EXPECT_TRUE(window->Button4->isEnabled());
    EXPECT_FALSE(window->Button5->isEnabled());
    // A whole number of readout periods, so the last tick is one that refreshes the numbers and
    // they can be compared with the exact flight time.
    const int n = 20 * window->ticksPerReadout();
    ticks(*window, n);

    // Works out the expected state from an orbit of its own at the given flight time in seconds,
    // then compares the clock, the readouts and the drawn body with it.
    const auto readoutsAt = [&](double time) {
        const curves::OrbitState s = Orbit(9.0, 300.0).at(time);
        EXPECT_NEAR(models.launch().flightTime(), time, 1e-9);
        EXPECT_EQ(window->Label4->text(), QStringLiteral("Время полёта: ") + flightDuration(time));
        // The orbit measures from the centre of the Earth, so its radius of 6371 km is taken off
        // to get the height.
        EXPECT_EQ(window->Label5->text(), QStringLiteral("Высота: ") +
                                              russianNumber(s.radius() - 6371.0, 1) +
                                              QStringLiteral(" км"));
        EXPECT_EQ(window->Label6->text(), QStringLiteral("Скорость: ") +
                                              russianNumber(s.speed(), 3) +
                                              QStringLiteral(" км/с"));
        EXPECT_EQ(window->Label7->text(), QStringLiteral("Расстояние от центра Земли: ") +
                                              russianNumber(s.radius(), 1) + QStringLiteral(" км"));
        // The body is drawn where the model has it.
        const QPointF at = window->orbit.toPixels(s.position);
        const QPoint drawn = window->orbit.bodyRect().center();
        // Whole pixels on both sides and the centre of an integer rectangle each round, hence the
        // allowance of two.
        EXPECT_LE((drawn - at.toPoint()).manhattanLength(), 2);
    };
    // Flight seconds gained by one tick at the ×1 rate.
    const double perTick =
        window->tickSeconds() * curves::LaunchModel::kFlightSecondsPerScreenSecond;
    readoutsAt(n * perTick);

    click(window->Button4);
    EXPECT_EQ(window->Button4->text(), QStringLiteral("Про&должить"));
    EXPECT_FALSE(window->Timer1.isActive());
    EXPECT_TRUE(window->Button5->isEnabled());
    click(window->Button5);
    // While paused, one step adds 60 flight seconds at ×1, and the numbers change at once without
    // waiting for a readout period.
    readoutsAt(n * perTick + 60.0);

    window->ComboBox1->setCurrentIndex(1); // ×10
    click(window->Button5);
    // The step grows with the chosen rate: at ×10 it adds 600 seconds.
    readoutsAt(n * perTick + 60.0 + 600.0);
    click(window->Button4);
    EXPECT_EQ(window->Button4->text(), QStringLiteral("П&ауза"));
    EXPECT_TRUE(window->Timer1.isActive());
    // The numbers change ten times a second, the body at every tick.
    const QString shown = window->Label4->text();
    // One tick after resuming is too early for new numbers, so the text stays as it was.
    ticks(*window, 1);
    EXPECT_EQ(window->Label4->text(), shown);
    // Completes the period begun by the single tick. At ×10 each of its ticks counts ten times
    // perTick, which gives the last term of the expected time.
    ticks(*window, window->ticksPerReadout() - 1);
    readoutsAt(n * perTick + 660.0 + window->ticksPerReadout() * 10 * perTick);

    click(window->Button6);
    EXPECT_EQ(models.launch().phase(), FlightPhase::Ready);
    EXPECT_FALSE(window->Timer1.isActive());
    EXPECT_FALSE(window->Button6->isEnabled());
    // Starting again also resets clock, readouts and body, but keeps the speed of 9 km/s.
    readoutsAt(0.0);
    EXPECT_EQ(window->Label4->text(), QStringLiteral("Время полёта: 0 с"));
}

// Zoomed in, the marks stay at their speeds on the scaled slider and the picture fills its
// scaled place.
TEST_F(Launch, ZoomedTheMarksStayAtTheirSpeedsAndThePictureFitsItsPlace)
{
    const auto window = open();
    // Measured from the slider's left edge, so that the offset can be compared between factors
    // even if the slider itself has moved.
    const auto markOffset = [&] { return window->Bevel2->x() - window->TrackBar1->x(); };
    const int designedOffset = markOffset();
    // One zoom for the whole application, so the factor is set back to 1 further down and later
    // tests do not inherit it.
    Zoom &zoom = Application::instance().zoom();
    zoom.setFit(1.5);
    window->SpinEdit2->setValue(1000); // the marks placed again at the factor
    const int offsetAt1000 = markOffset();
    // Going to 1000 km and back makes the window place the marks twice while zoomed. The result
    // must still be 1.5 times the designed offset, give or take two pixels of rounding.
    window->SpinEdit2->setValue(300);
    EXPECT_NEAR(markOffset(), 1.5 * designedOffset, 2);
    EXPECT_LT(offsetAt1000, markOffset());
    EXPECT_EQ(window->Button2->x(), window->Bevel2->x());
    // 972 is 1.5 times 648, the side of the picture at factor 1.
    EXPECT_EQ(window->PaintBox1->size(), QSize(972, 972));
    EXPECT_EQ(window->orbit.picture().size(), QSize(972, 972));
    // The Earth's radius in pixels; it must shrink by the same factor when the zoom goes back.
    const double earth = 6371.0 * window->orbit.pixelsPerKm();
    zoom.setFit(1.0);
    EXPECT_EQ(markOffset(), designedOffset);
    EXPECT_NEAR(6371.0 * window->orbit.pixelsPerKm(), earth / 1.5, 0.5);
}

TEST_F(Launch, TheFlownPartIsTracedOverTheDashedPath)
{
    const auto window = open();
    window->TrackBar1->setValue(90);
    // A copy, so it keeps the pixels from before the launch while the window goes on painting its
    // own picture.
    const QImage before = window->orbit.picture();
    click(window->Button3);
    ticks(*window, 240);
    const Orbit &orbit = models.launch().orbit();
    // The angle covered since the launch, in radians; it turns a flight time into a place on the
    // path.
    const double flown = orbit.sweepAt(models.launch().flightTime());
    const QImage &after = window->orbit.picture();
    // Reads the picture at the point of the path that lies the given angle from the launch point.
    const auto pixelAt = [&](const QImage &image, double sweep) {
        return image.pixelColor(window->orbit.toPixels(*orbit.pointAtSweep(sweep)).toPoint());
    };
    // Halfway along the flown part: the trace's yellow; ahead of the body, as before.
    const QColor traced = pixelAt(after, flown / 2);
    EXPECT_GT(traced.red(), 200);
    EXPECT_GT(traced.green(), 150);
    EXPECT_LT(traced.blue(), 120);
    // One radian ahead of the body nothing has been flown yet, so the dashed path or the gap there
    // must be untouched.
    EXPECT_EQ(pixelAt(after, flown + 1.0), pixelAt(before, flown + 1.0));
    // Earth to scale at the focus.
    const QPointF centre = window->orbit.toPixels({0.0, 0.0});
    const double earth = 6371.0 * window->orbit.pixelsPerKm();
    EXPECT_LT(after.pixelColor(centre.toPoint()).blue(), 255);
    // 0.9 of a radius from the centre still lies on the planet, and 1.05 of a radius is already
    // black space, so the disc has the size the scale demands.
    EXPECT_GT(after.pixelColor((centre + QPointF(0.0, earth * 0.9)).toPoint()).blue(), 100);
    EXPECT_EQ(after.pixelColor((centre + QPointF(earth * 1.05, 0.0)).toPoint()), QColor(Qt::black));
}

// A tick reaches the screen at once, within the tick, repainting only the few pixels round the
// body and the trace, and leaves there what a whole repaint of the view shows.
TEST_F(Launch, ATickIsOnScreenAtOnceWhereTheBodyAndTheTraceMoved)
{
    const auto window = open();
    window->TrackBar1->setValue(90);
    click(window->Button3);
    ticks(*window, 10);
    // Deals with paints still waiting, so the log started below does not pick them up.
    QCoreApplication::processEvents();
    QWidget &view = *window->PaintBox1;
    const QImage before = onScreen(view);
    // Taken before the tick, because the place the body leaves has to be repainted as well as the
    // one it reaches.
    const QRect bodyBefore = window->orbit.bodyRect();
    PaintLog area;
    // Installed just before the tick, so that the log begins with the paints the tick causes.
    view.installEventFilter(&area);
    window->Timer1Timer();

    const QImage after = onScreen(view);
    EXPECT_TRUE(area.painted.contains(bodyBefore));
    EXPECT_TRUE(area.painted.contains(window->orbit.bodyRect()));
    // The rectangles of a region do not overlap, so their areas simply add up.
    double painted = 0;
    for (const QRect &part : area.painted)
        painted += double(part.width()) * part.height();
    // Two per cent of a picture of 648 by 648 pixels is about 8400 pixels.
    EXPECT_LT(painted, 0.02 * view.width() * view.height());
    // grab() renders the whole view afresh; if the partial repaint left anything stale, the two
    // images differ. Converting to the same format keeps the comparison to the pixels.
    EXPECT_EQ(after, view.grab().toImage().convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ASSERT_TRUE(area.painted.contains(QPoint(x, y))) << x << ", " << y;
            }
        }
}

// A launch speed at the opening height of 300 km, with a word for its path used in messages.
struct Fit {
    double speed;
    const char *what;
};

void PrintTo(const Fit &fit, std::ostream *out)
{
    *out << fit.speed << " km/s (" << fit.what << ")";
}

class LaunchFit : public Launch, public ::testing::WithParamInterface<Fit> {};

// The closed path, or the open one out to ten Earth radii, fills the picture and stays in it.
TEST_P(LaunchFit, ThePathFillsThePicture)
{
    const auto window = open();
    window->SpinEdit1->setValue(GetParam().speed);
    const Orbit &orbit = models.launch().orbit();
    const curves::OrbitScene &view = window->orbit;
    const QRect shown = window->PaintBox1->rect();
    QRectF used;
    // A closed path is followed once round. An open one has no end, so it is cut at the angle
    // where flightEnd() says the flight stops.
    const double last = orbit.closed() ? 2 * M_PI : orbit.sweepAt(*curves::flightEnd(orbit));
    // An open path is sampled on both sides of the launch point, from -last to last, and a closed
    // one from 0 to a full turn. Steps of 0.01 radian give about 630 points for a full turn.
    for (double sweep = orbit.closed() ? 0.0 : -last; sweep <= last; sweep += 0.01) {
        const QPointF p = view.toPixels(*orbit.pointAtSweep(sweep));
        // The tiny size matters: uniting with a rectangle of zero width and height leaves a QRectF
        // unchanged, so bare points would not be collected.
        used |= QRectF(p, QSizeF(0.1, 0.1));
    }
    EXPECT_TRUE(QRectF(shown).contains(used));
    // The larger of the two shares counts, because a long narrow path can fill just one direction
    // of the picture.
    EXPECT_GT(std::max(used.width() / shown.width(), used.height() / shown.height()), 0.8);
    // A round scale bar, about a quarter of the width.
    const double barPixels = view.scaleBarKm() * view.pixelsPerKm();
    EXPECT_GT(barPixels, 0.1 * shown.width());
    EXPECT_LE(barPixels, 0.25 * shown.width() + 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, LaunchFit,
                         ::testing::Values(Fit{9.0, "ellipse"}, Fit{10.5, "long ellipse"},
                                           Fit{13.0, "hyperbola"}, Fit{20.0, "fast hyperbola"}));

// At 300 km, 5 km/s is below the circular speed, and the lowest point of the ellipse lies under
// the ground, so the flight must end at the surface and not go on round.
TEST_F(Launch, AFallEndsOnTheGroundWithItsCaption)
{
    const auto window = open();
    window->SpinEdit1->setValue(5.0);
    EXPECT_EQ(window->Label11->text(),
              QStringLiteral("Высота перигея: -4\u00a0606,2 км (под поверхностью Земли)"));
    click(window->Button3);
    // The landing stops the timer and so ends the loop; the limit of 1000 ticks turns a flight
    // that does not land into a failure instead of a hang.
    for (int i = 0; i < 1000 && window->Timer1.isActive(); ++i)
        window->Timer1Timer();
    EXPECT_EQ(models.launch().phase(), FlightPhase::Landed);
    EXPECT_FALSE(window->Timer1.isActive());
    EXPECT_TRUE(window->Label13->isVisible());
    EXPECT_EQ(window->Label13->text(), QStringLiteral("Спутник упал на Землю"));
    EXPECT_EQ(window->Label5->text(), QStringLiteral("Высота: 0,0 км"));
    EXPECT_EQ(window->Label4->text(), QStringLiteral("Время полёта: 5 мин 38 с"));
    EXPECT_FALSE(window->Button4->isEnabled());
    // A new launch from the landed state must take the caption away again.
    click(window->Button3);
    EXPECT_FALSE(window->Label13->isVisible());
}

// Speeds that stand for pressing a mark.
constexpr double firstMark = -1.0;
// Negative values lie outside the spin box's range of 0 to 20, so they cannot be mistaken for a
// real speed.
constexpr double secondMark = -2.0;

// One way to choose a path, with the name it must be given and the document it must open.
struct Reference {
    double speed; // km/s, or a mark
    // The text that follows the prefix in Label9.
    const char *kind;
    // Passed through documentPath() before it is compared with what the browser was asked for.
    const char *document;
};

void PrintTo(const Reference &r, std::ostream *out)
{
    *out << r.speed << " km/s";
}

class LaunchReference : public Launch, public ::testing::WithParamInterface<Reference> {};

TEST_P(LaunchReference, NamesTheCurveAndOpensItsDocument)
{
    const auto window = open();
    // Comparing doubles for equality is sound here, since the rows hold the very same constants.
    if (GetParam().speed == firstMark)
        click(window->Button1);
    else if (GetParam().speed == secondMark)
        click(window->Button2);
    else
        window->SpinEdit1->setValue(GetParam().speed);
    EXPECT_EQ(window->Label9->text(),
              QStringLiteral("Траектория: ") + QString::fromUtf8(GetParam().kind));
    // Launched first, so there is a running timer that the reference window has to stop.
    click(window->Button3);
    click(window->Button7);
    EXPECT_EQ(documents, QStringList{curves::documentPath(QString::fromUtf8(GetParam().document))});
    // Nothing flies under the reference window; the flight goes on once it has closed.
    EXPECT_FALSE(timerRanUnderReference);
    // Once the call has returned, the timer must run again exactly if the body is still flying.
    EXPECT_EQ(window->Timer1.isActive(), models.launch().phase() == FlightPhase::Flying);
}

// All rows use the opening height of 300 km. The ellipse's document serves three of them: above
// the circular speed, below it, and the fall from rest.
INSTANTIATE_TEST_SUITE_P(
    Curves, LaunchReference,
    ::testing::Values(
        Reference{firstMark, "окружность (e = 0, v = v₁)", "e:Новая папка\\окружность.mht"},
        Reference{9.0, "эллипс (0 < e < 1, v₁ < v < v₂)", "e:\\Новая папка\\эллипс.mht"},
        Reference{5.0, "эллипс (0 < e < 1, v < v₁)", "e:\\Новая папка\\эллипс.mht"},
        Reference{secondMark, "парабола (e = 1, v = v₂)", "e:\\Новая папка\\прабола.mht"},
        Reference{13.0, "гипербола (e > 1, v > v₂)", "e:\\Новая папка\\гипербола.mht"},
        Reference{0.0, "отрезок прямой (падение отвесно, v = 0)", "e:\\Новая папка\\эллипс.mht"}));

TEST_F(Launch, AFallStraightDownHasNoPeriod)
{
    const auto window = open();
    window->SpinEdit1->setValue(0.0);
    // With no sideways speed the body does not go round, so there is no period to show. The lowest
    // point is the Earth's centre, at a height of 0 - 6371 = -6371 km.
    EXPECT_EQ(window->Label10->text(),
              QStringLiteral("Период обращения: нет, тело падает отвесно"));
    EXPECT_EQ(window->Label11->text(),
              QStringLiteral("Высота перигея: -6\u00a0371,0 км (под поверхностью Земли)"));
    click(window->Button3);
    for (int i = 0; i < 1000 && window->Timer1.isActive(); ++i)
        window->Timer1Timer();
    EXPECT_EQ(window->Label13->text(), QStringLiteral("Спутник упал на Землю"));
    // Straight below the launch point.
    EXPECT_EQ(models.launch().state().position.x, 0.0);
}

TEST(FlightTexts, SayTimesAndNumbersInRussian)
{
    // Seconds are rounded before they are split, so 59.6 becomes a full minute. From a day on,
    // seconds are left out: 90061 s is one day, one hour, one minute and a second, and the second
    // is not shown. Minutes and seconds after a larger unit have two digits, and long day counts
    // are grouped by no-break spaces.
    const std::vector<std::pair<double, const char *>> durations{
        {0.0, "0 с"},
        {45.4, "45 с"},
        {59.6, "1 мин 00 с"},
        {3600.0, "1 ч 00 мин 00 с"},
        {5422.48, "1 ч 30 мин 22 с"},
        {90061.0, "1 сут 1 ч 01 мин"},
        {1.2e8, "1\u00a0388 сут 21 ч 20 мин"},
        {86400.0 * 123456789012.0, "123\u00a0456\u00a0789\u00a0012 сут 0 ч 00 мин"},
    };
    for (const auto &[seconds, text] : durations)
        EXPECT_EQ(flightDuration(seconds), QString::fromUtf8(text)) << seconds;
    // A period within rounding of the escape speed's: more seconds than any integer holds.
    EXPECT_TRUE(flightDuration(3.2e24).endsWith(QStringLiteral(" мин")));
    EXPECT_EQ(russianNumber(6671.0, 1), QStringLiteral("6\u00a0671,0"));
    // A value that rounds to zero must not keep its minus sign.
    EXPECT_EQ(russianNumber(-0.04, 1), QStringLiteral("0,0"));
    EXPECT_EQ(russianNumber(-2406.57, 1), QStringLiteral("-2\u00a0406,6"));
}

TEST_F(Launch, EscapeLeavesTheWindowAndTheChoicesStay)
{
    {
        const auto window = open();
        window->SpinEdit1->setValue(9.0);
        window->SpinEdit2->setValue(1000);
        click(window->Button3);
        // Arranged before showModal(), which does not return until the window closes; the key has
        // to arrive from inside its event loop.
        whenLoopRuns([&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
        EXPECT_EQ(window->showModal(), ModalResult::Cancel);
    }
    // Speed and height come back from the model, but the flight does not: the new window starts
    // ready for launch with its timer idle.
    const auto again = open();
    EXPECT_EQ(again->SpinEdit1->value(), 9.0);
    EXPECT_EQ(again->SpinEdit2->value(), 1000);
    EXPECT_EQ(models.launch().phase(), FlightPhase::Ready);
    EXPECT_FALSE(again->Timer1.isActive());
}

} // namespace
