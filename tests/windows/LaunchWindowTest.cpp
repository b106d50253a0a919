// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPath.h"
#include "LaunchFixture.h"
#include "PaintLog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves::platform;
using curves::FlightPhase;
using curves::Orbit;
using curves::OrbitKind;

namespace {

TEST_F(Launch, OpensWithItsControlsOnTheCircleAt300Km)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Запуск спутника"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint);

    EXPECT_EQ(window->speedBox->minimum(), 0.0);
    EXPECT_EQ(window->speedBox->maximum(), 20.0);
    EXPECT_EQ(window->speedBox->singleStep(), 0.1);
    EXPECT_EQ(window->speedSlider->minimum(), 0);
    EXPECT_EQ(window->speedSlider->maximum(), 200);
    EXPECT_EQ(window->heightBox->minimum(), 0);
    EXPECT_EQ(window->heightBox->maximum(), 40000);
    EXPECT_EQ(window->heightBox->value(), 300);
    EXPECT_EQ(window->speedBox->text(), QStringLiteral("7,73"));
    EXPECT_EQ(window->speedSlider->value(), 77);
    ASSERT_EQ(window->timeSpeedBox->count(), 3);
    EXPECT_EQ(window->timeSpeedBox->itemText(0), QStringLiteral("×1"));
    EXPECT_EQ(window->timeSpeedBox->itemText(2), QStringLiteral("×100"));

    // Every control a screen reader reaches says what it is; the readouts say their numbers.
    const std::vector<std::pair<QWidget *, QString>> names{
        {window->speedBox, QStringLiteral("Начальная скорость, км/с")},
        {window->speedSlider, QStringLiteral("Начальная скорость")},
        {window->firstCosmicMark, QStringLiteral("Первая космическая скорость, 7,73 км/с")},
        {window->secondCosmicMark, QStringLiteral("Вторая космическая скорость, 10,93 км/с")},
        {window->heightBox, QStringLiteral("Высота запуска, км")},
        {window->launchButton, QStringLiteral("Пуск")},
        {window->pauseButton, QStringLiteral("Пауза")},
        {window->stepButton, QStringLiteral("Шаг")},
        {window->restartButton, QStringLiteral("Сначала")},
        {window->referenceButton, QStringLiteral("Справка о кривой")},
        {window->backButton, QStringLiteral("Назад")},
        {window->view, QStringLiteral("Рисунок: траектория спутника вокруг Земли")},
        {window->flightTimeReadout, QStringLiteral("Время полёта: 0 с")},
        {window->heightReadout, QStringLiteral("Высота: 300,0 км")},
        {window->speedReadout, QStringLiteral("Скорость: 7,730 км/с")},
        {window->distanceReadout, QStringLiteral("Расстояние от центра Земли: 6\u00a0671,0 км")},
        {window->eccentricityReadout, QStringLiteral("Эксцентриситет: e = 0,0000")},
        {window->kindReadout, QStringLiteral("Траектория: окружность (e = 0, v = v₁)")},
        {window->periodReadout, QStringLiteral("Период обращения: 1 ч 30 мин 22 с")},
        {window->perigeeReadout, QStringLiteral("Высота перигея: 300,0 км")},
        {window->apogeeReadout, QStringLiteral("Высота апогея: 300,0 км")},
    };
    for (const auto &[control, name] : names)
        EXPECT_EQ(spoken(control), name) << control->objectName().toStdString();
    // A screen reader says a hyphen as one: the descriptions use the dash, bound to its word.
    for (const QWidget *described :
         {static_cast<QWidget *>(window->view), static_cast<QWidget *>(window->timeSpeedBox)}) {
        const QString description = described->accessibleDescription();
        EXPECT_FALSE(description.isEmpty()) << described->objectName().toStdString();
        EXPECT_FALSE(description.contains(QStringLiteral(" - "))) << description.toStdString();
        EXPECT_FALSE(description.contains(QStringLiteral(" —"))) << description.toStdString();
    }
    // On this desktop a list box says its choice; the caption beside it is its label.
    EXPECT_EQ(window->timeSpeedBox->accessibleName(), QStringLiteral("Скорость времени"));
    EXPECT_EQ(window->timeSpeedCaption->buddy(), window->timeSpeedBox);
    EXPECT_EQ(window->speedCaption->buddy(), window->speedBox);
    EXPECT_EQ(window->heightCaption->buddy(), window->heightBox);

    EXPECT_TRUE(window->launchButton->isEnabled());
    EXPECT_FALSE(window->pauseButton->isEnabled());
    EXPECT_FALSE(window->stepButton->isEnabled());
    EXPECT_FALSE(window->restartButton->isEnabled());
    EXPECT_FALSE(window->outcomeCaption->isVisible());
    // Nothing ticks until the launch; then at the display's pace.
    EXPECT_FALSE(window->ticker.isActive());
    EXPECT_EQ(window->ticker.timerType(), Qt::PreciseTimer);
    EXPECT_NEAR(window->ticker.interval(), 1000.0 * window->tickSeconds(), 0.5);
    EXPECT_NEAR(window->ticksPerReadout() * window->tickSeconds(), 0.1, window->tickSeconds());
}

TEST_F(Launch, TheSliderAndTheSpinBoxGoTogether)
{
    const auto window = open();
    window->speedSlider->setValue(90);
    EXPECT_EQ(models.launch().speed(), 9.0);
    EXPECT_EQ(window->speedBox->value(), 9.0);
    window->speedBox->setValue(12.5);
    EXPECT_EQ(window->speedSlider->value(), 125);
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Hyperbola);
    // Typed with a decimal point as with a comma.
    window->speedBox->selectAll();
    QTest::keyClicks(window->speedBox, QStringLiteral("9.5"));
    QTest::keyClick(window->speedBox, Qt::Key_Return);
    EXPECT_EQ(models.launch().speed(), 9.5);
    EXPECT_EQ(window->speedSlider->value(), 95);
    window->speedBox->setValue(12.5);
    QTest::keyClick(window->speedSlider, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(models.launch().speed(), 12.4);
    EXPECT_EQ(window->speedBox->text(), QStringLiteral("12,40"));
    EXPECT_EQ(window->kindReadout->text(), QStringLiteral("Траектория: гипербола (e > 1, v > v₂)"));
    EXPECT_EQ(window->apogeeReadout->text(),
              QStringLiteral("Высота апогея: нет, траектория незамкнута"));
}

TEST_F(Launch, TheMarksSetExactlyTheCosmicSpeedsOfTheHeight)
{
    const auto window = open();
    window->speedSlider->setValue(95);
    click(window->secondCosmicMark);
    EXPECT_EQ(models.launch().speed(), Orbit::escapeSpeed(300.0));
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Parabola);
    EXPECT_EQ(window->eccentricityReadout->text(), QStringLiteral("Эксцентриситет: e = 1,0000"));
    EXPECT_EQ(window->speedSlider->value(), 109);

    const int firstBefore = window->firstCosmicMark->geometry().right();
    window->heightBox->setValue(2000);
    EXPECT_EQ(window->firstCosmicMark->text(), QStringLiteral("первая космическая\n6,90 км/с"));
    EXPECT_EQ(window->secondCosmicMark->text(), QStringLiteral("вторая космическая\n9,76 км/с"));
    // Lower speeds: the marks move left, each still at its place on the slider.
    EXPECT_LT(window->firstCosmicMark->geometry().right(), firstBefore);
    EXPECT_LT(window->firstCosmicMark->geometry().right(),
              window->secondCosmicMark->geometry().left());
    EXPECT_GE(window->firstCosmicMark->x(), window->speedSlider->x());
    click(window->firstCosmicMark);
    EXPECT_EQ(models.launch().speed(), Orbit::circularSpeed(2000.0));
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Circle);
    EXPECT_EQ(window->perigeeReadout->text(), QStringLiteral("Высота перигея: 2\u00a0000,0 км"));
}

TEST_F(Launch, FliesPausesStepsAndStartsAgainWithTheReadoutsOfTheModel)
{
    const auto window = open();
    window->speedSlider->setValue(90);
    click(window->launchButton);
    EXPECT_TRUE(window->ticker.isActive());
    EXPECT_TRUE(window->pauseButton->isEnabled());
    EXPECT_FALSE(window->stepButton->isEnabled());
    const int n = 20 * window->ticksPerReadout();
    ticks(*window, n);

    // The readouts at a flight time, their numbers worked out apart from the program (Kepler's
    // equation in 40 digits) and written out.
    struct Readouts {
        double time;
        const char *duration;
        const char *height;
        const char *speed;
        const char *distance;
    };
    const auto readoutsAt = [&](const Readouts &expected) {
        EXPECT_NEAR(models.launch().flightTime(), expected.time, 1e-9);
        EXPECT_EQ(window->flightTimeReadout->text(),
                  QStringLiteral("Время полёта: ") + QString::fromUtf8(expected.duration));
        EXPECT_EQ(window->heightReadout->text(),
                  QStringLiteral("Высота: ") + QString::fromUtf8(expected.height));
        EXPECT_EQ(window->speedReadout->text(),
                  QStringLiteral("Скорость: ") + QString::fromUtf8(expected.speed));
        EXPECT_EQ(window->distanceReadout->text(), QStringLiteral("Расстояние от центра Земли: ") +
                                                       QString::fromUtf8(expected.distance));
        // The body is drawn where the model has it.
        const QPointF at = window->scene.toPixels(models.launch().state().position);
        const QPoint drawn = window->scene.bodyRect().center();
        EXPECT_LE((drawn - at.toPoint()).manhattanLength(), 2);
    };
    // One frame of 1/60 s at 540 flight seconds a second: 9 s a tick.
    ASSERT_DOUBLE_EQ(window->tickSeconds(), 1.0 / 60.0);
    ASSERT_EQ(n, 120);
    readoutsAt({1080.0, "18 мин 00 с", "1\u00a0789,6 км", "7,693 км/с", "8\u00a0160,6 км"});

    click(window->pauseButton);
    EXPECT_EQ(window->pauseButton->text(), QStringLiteral("Про&должить"));
    EXPECT_FALSE(window->ticker.isActive());
    EXPECT_TRUE(window->stepButton->isEnabled());
    click(window->stepButton);
    readoutsAt({1140.0, "19 мин 00 с", "1\u00a0925,6 км", "7,588 км/с", "8\u00a0296,6 км"});

    window->timeSpeedBox->setCurrentIndex(1); // ×10
    click(window->stepButton);
    readoutsAt({1740.0, "29 мин 00 с", "3\u00a0330,2 км", "6,609 км/с", "9\u00a0701,2 км"});
    click(window->pauseButton);
    EXPECT_EQ(window->pauseButton->text(), QStringLiteral("П&ауза"));
    EXPECT_TRUE(window->ticker.isActive());
    // The numbers change ten times a second, the body at every tick.
    const QString shown = window->flightTimeReadout->text();
    ticks(*window, 1);
    EXPECT_EQ(window->flightTimeReadout->text(), shown);
    ticks(*window, window->ticksPerReadout() - 1);
    readoutsAt({2280.0, "38 мин 00 с", "4\u00a0522,8 км", "5,889 км/с", "10\u00a0893,8 км"});

    click(window->restartButton);
    EXPECT_EQ(models.launch().phase(), FlightPhase::Ready);
    EXPECT_FALSE(window->ticker.isActive());
    EXPECT_FALSE(window->restartButton->isEnabled());
    readoutsAt({0.0, "0 с", "300,0 км", "9,000 км/с", "6\u00a0671,0 км"});
    EXPECT_EQ(window->flightTimeReadout->text(), QStringLiteral("Время полёта: 0 с"));
}

// Zoomed in, the marks stay at their speeds on the scaled slider and the picture fills its
// scaled place.
TEST_F(Launch, ZoomedTheMarksStayAtTheirSpeedsAndThePictureFitsItsPlace)
{
    const auto window = open();
    const auto markOffset = [&] {
        return window->secondCosmicTick->x() - window->speedSlider->x();
    };
    const int designedOffset = markOffset();
    Zoom &zoom = Application::instance().zoom();
    zoom.setFit(1.5);
    window->heightBox->setValue(1000); // the marks placed again at the factor
    const int offsetAt1000 = markOffset();
    window->heightBox->setValue(300);
    EXPECT_NEAR(markOffset(), 1.5 * designedOffset, 2);
    EXPECT_LT(offsetAt1000, markOffset());
    EXPECT_EQ(window->secondCosmicMark->x(), window->secondCosmicTick->x());
    EXPECT_EQ(window->view->size(), QSize(972, 972));
    EXPECT_EQ(window->scene.picture().size(), QSize(972, 972));
    const double earth = 6371.0 * window->scene.pixelsPerKm();
    zoom.setFit(1.0);
    EXPECT_EQ(markOffset(), designedOffset);
    EXPECT_NEAR(6371.0 * window->scene.pixelsPerKm(), earth / 1.5, 0.5);
}

TEST_F(Launch, TheFlownPartIsTracedOverTheDashedPath)
{
    const auto window = open();
    window->speedSlider->setValue(90);
    const QImage before = window->scene.picture();
    click(window->launchButton);
    ticks(*window, 240);
    const Orbit &orbit = models.launch().orbit();
    const double flown = orbit.sweepAt(models.launch().flightTime());
    const QImage &after = window->scene.picture();
    const auto pixelAt = [&](const QImage &image, double sweep) {
        return image.pixelColor(window->scene.toPixels(*orbit.pointAtSweep(sweep)).toPoint());
    };
    // Halfway along the flown part: the trace's yellow; ahead of the body, as before.
    const QColor traced = pixelAt(after, flown / 2);
    EXPECT_GT(traced.red(), 200);
    EXPECT_GT(traced.green(), 150);
    EXPECT_LT(traced.blue(), 120);
    EXPECT_EQ(pixelAt(after, flown + 1.0), pixelAt(before, flown + 1.0));
    // Earth to scale at the focus.
    const QPointF centre = window->scene.toPixels({0.0, 0.0});
    const double earth = 6371.0 * window->scene.pixelsPerKm();
    // Lit from the upper left as the other windows' Earth: bright there near its rim, and beyond
    // its rim and halo the dark sky.
    const auto brightness = [&](QPointF at) {
        const QColor colour = after.pixelColor(at.toPoint());
        return colour.red() + colour.green() + colour.blue();
    };
    EXPECT_GT(brightness(centre + QPointF(-0.6, -0.6) * earth), 200);
    EXPECT_LT(brightness(centre + QPointF(0.0, -1.2) * earth), 120);
    EXPECT_LT(brightness(centre + QPointF(-1.2, 0.0) * earth), 120);
}

// A tick reaches the screen at once, within the tick, repainting only the few pixels round the
// body and the trace, and leaves there what a whole repaint of the view shows.
TEST_F(Launch, ATickIsOnScreenAtOnceWhereTheBodyAndTheTraceMoved)
{
    const auto window = open();
    window->speedSlider->setValue(90);
    click(window->launchButton);
    ticks(*window, 10);
    QCoreApplication::processEvents();
    QWidget &view = *window->view;
    const QImage before = onScreen(view);
    const QRect bodyBefore = window->scene.bodyRect();
    PaintLog area;
    view.installEventFilter(&area);
    ticks(*window, 1);

    const QImage after = onScreen(view);
    EXPECT_TRUE(area.painted.contains(bodyBefore));
    EXPECT_TRUE(area.painted.contains(window->scene.bodyRect()));
    double painted = 0;
    for (const QRect &part : area.painted)
        painted += double(part.width()) * part.height();
    EXPECT_LT(painted, 0.02 * view.width() * view.height());
    EXPECT_EQ(after, view.grab().toImage().convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ASSERT_TRUE(area.painted.contains(QPoint(x, y))) << x << ", " << y;
            }
        }
}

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
    window->speedBox->setValue(GetParam().speed);
    const Orbit &orbit = models.launch().orbit();
    const curves::OrbitScene &view = window->scene;
    const QRect shown = window->view->rect();
    QRectF used;
    const double last = orbit.closed() ? 2 * M_PI : orbit.sweepAt(*curves::flightEnd(orbit));
    for (double sweep = orbit.closed() ? 0.0 : -last; sweep <= last; sweep += 0.01) {
        const QPointF p = view.toPixels(*orbit.pointAtSweep(sweep));
        used |= QRectF(p, QSizeF(0.1, 0.1));
    }
    EXPECT_TRUE(QRectF(shown).contains(used));
    EXPECT_GT(std::max(used.width() / shown.width(), used.height() / shown.height()), 0.8);
    // A round scale bar, about a quarter of the width.
    const double barPixels = view.scaleBarKm() * view.pixelsPerKm();
    EXPECT_GT(barPixels, 0.1 * shown.width());
    EXPECT_LE(barPixels, 0.25 * shown.width() + 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, LaunchFit,
                         ::testing::Values(Fit{9.0, "ellipse"}, Fit{10.5, "long ellipse"},
                                           Fit{13.0, "hyperbola"}, Fit{20.0, "fast hyperbola"}));

TEST_F(Launch, AFallEndsOnTheGroundWithItsCaption)
{
    const auto window = open();
    window->speedBox->setValue(5.0);
    EXPECT_EQ(window->perigeeReadout->text(),
              QStringLiteral("Высота перигея: -4\u00a0606,2 км (под поверхностью Земли)"));
    click(window->launchButton);
    for (int i = 0; i < 1000 && window->ticker.isActive(); ++i)
        ticks(*window, 1);
    EXPECT_EQ(models.launch().phase(), FlightPhase::Landed);
    EXPECT_FALSE(window->ticker.isActive());
    EXPECT_TRUE(window->outcomeCaption->isVisible());
    EXPECT_EQ(window->outcomeCaption->text(), QStringLiteral("Спутник упал на Землю"));
    EXPECT_EQ(window->heightReadout->text(), QStringLiteral("Высота: 0,0 км"));
    EXPECT_EQ(window->flightTimeReadout->text(), QStringLiteral("Время полёта: 5 мин 38 с"));
    EXPECT_FALSE(window->pauseButton->isEnabled());
    click(window->launchButton);
    EXPECT_FALSE(window->outcomeCaption->isVisible());
}

// Speeds that stand for pressing a mark.
constexpr double firstMark = -1.0;
constexpr double secondMark = -2.0;

struct Reference {
    double speed; // km/s, or a mark
    const char *kind;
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
    if (GetParam().speed == firstMark)
        click(window->firstCosmicMark);
    else if (GetParam().speed == secondMark)
        click(window->secondCosmicMark);
    else
        window->speedBox->setValue(GetParam().speed);
    EXPECT_EQ(window->kindReadout->text(),
              QStringLiteral("Траектория: ") + QString::fromUtf8(GetParam().kind));
    click(window->launchButton);
    click(window->referenceButton);
    EXPECT_EQ(documents, QStringList{curves::documentPath(QString::fromUtf8(GetParam().document))});
    // Nothing flies under the reference window; the flight goes on once it has closed.
    EXPECT_FALSE(timerRanUnderReference);
    EXPECT_EQ(window->ticker.isActive(), models.launch().phase() == FlightPhase::Flying);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, LaunchReference,
    ::testing::Values(
        Reference{firstMark, "окружность (e = 0, v = v₁)", "e:Новая папка\\окружность.mht"},
        Reference{9.0, "эллипс (0 < e < 1, v₁ < v < v₂)", "e:\\Новая папка\\эллипс.mht"},
        Reference{5.0, "эллипс (0 < e < 1, v < v₁)", "e:\\Новая папка\\эллипс.mht"},
        Reference{secondMark, "парабола (e = 1, v = v₂)", "e:\\Новая папка\\прабола.mht"},
        Reference{13.0, "гипербола (e > 1, v > v₂)", "e:\\Новая папка\\гипербола.mht"},
        Reference{0.0, "отрезок прямой (отвесное падение, v = 0)", "e:\\Новая папка\\эллипс.mht"}));

TEST_F(Launch, AFallStraightDownHasNoPeriod)
{
    const auto window = open();
    window->speedBox->setValue(0.0);
    EXPECT_EQ(window->periodReadout->text(),
              QStringLiteral("Период обращения: нет, тело падает отвесно"));
    EXPECT_EQ(window->perigeeReadout->text(),
              QStringLiteral("Высота перигея: -6\u00a0371,0 км (под поверхностью Земли)"));
    click(window->launchButton);
    for (int i = 0; i < 1000 && window->ticker.isActive(); ++i)
        ticks(*window, 1);
    EXPECT_EQ(window->outcomeCaption->text(), QStringLiteral("Спутник упал на Землю"));
    // Straight below the launch point.
    EXPECT_EQ(models.launch().state().position.x, 0.0);
}

// A typed fraction of a km is rounded where it shows, not read as its digits run together.
TEST_F(Launch, ATypedFractionOfAKmIsRoundedVisibly)
{
    const auto window = open();
    const struct {
        const char *typed;
        int km;
    } cases[] = {{"10,92", 11}, {"10.4", 10}, {"1500", 1500}, {"39999,7", 40000}};
    for (const auto &c : cases) {
        window->heightBox->setFocus();
        window->heightBox->selectAll();
        QTest::keyClicks(window->heightBox, QString::fromUtf8(c.typed));
        QTest::keyClick(window->heightBox, Qt::Key_Return);
        EXPECT_EQ(window->heightBox->value(), c.km) << c.typed;
        EXPECT_EQ(window->heightBox->text(), QString::number(c.km)) << c.typed;
        EXPECT_EQ(models.launch().height(), c.km) << c.typed;
    }
}

// On the ground at the first cosmic speed the body stays at 0,0 km, never "under the surface";
// a body that has fallen is on the surface, not under it.
TEST_F(Launch, AHeightThatRoundsToZeroIsOnTheSurface)
{
    const auto window = open();
    window->heightBox->setValue(0);
    click(window->firstCosmicMark);
    click(window->launchButton);
    for (int i = 0; i < 20; ++i) {
        ticks(*window, window->ticksPerReadout());
        EXPECT_EQ(window->heightReadout->text(), QStringLiteral("Высота: 0,0 км")) << i;
    }
    window->heightBox->setValue(300);
    window->speedBox->setValue(7.0);
    click(window->launchButton);
    for (int i = 0; i < 1000 && window->ticker.isActive(); ++i)
        ticks(*window, 1);
    ASSERT_EQ(models.launch().phase(), FlightPhase::Landed);
    EXPECT_EQ(window->heightReadout->text(), QStringLiteral("Высота: 0,0 км"));
}

// The eccentricity shows the digits that agree with the kind; beyond the Moon the window says
// that Earth alone no longer decides the path.
TEST_F(Launch, TheEccentricityAgreesWithTheKind)
{
    const auto window = open();
    // 7,73 is the box's rounding of the circle's 7,7299 it opens with: away and back.
    window->speedBox->setValue(9.0);
    window->speedBox->setValue(7.73);
    EXPECT_EQ(window->eccentricityReadout->text(), QStringLiteral("Эксцентриситет: e = 0,00003"));
    EXPECT_FALSE(window->outcomeCaption->isVisible());
    window->heightBox->setValue(76);
    window->speedBox->setValue(11.12);
    EXPECT_EQ(window->eccentricityReadout->text(), QStringLiteral("Эксцентриситет: e = 0,9999998"));
    // Worked out in 50 digits from the double nearest 11,12: (1 + e)a − R.
    EXPECT_EQ(window->apogeeReadout->text(),
              QStringLiteral("Высота апогея: 61\u00a0773\u00a0405\u00a0368,0 км"));
    EXPECT_TRUE(window->outcomeCaption->isVisible());
    EXPECT_TRUE(window->outcomeCaption->text().startsWith(QStringLiteral("Апогей дальше Луны")));
}

// The flight follows the screen time that passed, whatever the timer's own pace.
TEST_F(Launch, FlightTimeFollowsTheTimeThatPassed)
{
    const auto window = open();
    window->speedBox->setValue(9.0);
    click(window->launchButton);
    // Three late ticks of 20 ms and one stall of a whole second, taken as a quarter.
    for (const double passed : {0.02, 0.02, 0.02, 1.0}) {
        screenNow += passed;
        window->tick();
    }
    EXPECT_NEAR(models.launch().flightTime(), (0.06 + 0.25) * 540.0, 1e-9);
}

TEST_F(Launch, TheEscKeyClosesTheWindowAndTheChoicesStay)
{
    {
        const auto window = open();
        window->speedBox->setValue(9.0);
        window->heightBox->setValue(1000);
        click(window->launchButton);
        whenLoopRuns([&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
        EXPECT_EQ(window->showModal(), ModalResult::Cancel);
    }
    const auto again = open();
    EXPECT_EQ(again->speedBox->value(), 9.0);
    EXPECT_EQ(again->heightBox->value(), 1000);
    EXPECT_EQ(models.launch().phase(), FlightPhase::Ready);
    EXPECT_FALSE(again->ticker.isActive());
}

} // namespace
