// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchWindow.h"

#include "FlightTexts.h"
#include "LaunchControls.h"
#include "LaunchLesson.h"
#include "LaunchPresets.h"
#include "LessonControls.h"
#include "platform/controls/Label.h"

#include <QElapsedTimer>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace curves::platform;
using namespace curves;
using namespace curves::launch;

namespace {

// How often the flight's numbers change while the body flies, in seconds on screen.
constexpr double kReadoutSeconds = 0.1;
// The most screen time one tick advances: after a stall the flight goes on, it does not jump.
constexpr double kLongestTick = 0.25;

} // namespace

// Builds the controls, then the lesson, then their descriptions and connections; FormCreate fills
// them from the model. Members are initialized in the order the header declares them, so scene
// exists before the view that takes it. connectControls comes last because handlers may use what
// is built before it: launch() calls lesson_ without a null check. From then on a control's event
// changes the model, and showPath or showFlight brings the window into line with it.
LaunchWindow::LaunchWindow(LaunchModel &model, ReferenceOpener openReference)
    : Form(QStringLiteral("Запуск спутника"), clBlack, Opens::Maximized, TitleBar::NoButtons),
      view(new curves::AnimationView(client(), scene)),
      speedCaption(addCaption(client(), "speedCaption", QRect(kColumn, 12, 220, 20),
                              "Начальная скорость, км/с:")),
      speedBox(addSpeedBox(client())), speedSlider(addSpeedSlider(client())),
      firstCosmicTick(addMarkLine(client(), "firstCosmicTick")),
      secondCosmicTick(addMarkLine(client(), "secondCosmicTick")),
      firstCosmicMark(
          addButton(client(), "firstCosmicMark", QRect(kColumn, 80, kMarkWidth, 36), QString())),
      secondCosmicMark(
          addButton(client(), "secondCosmicMark", QRect(kColumn, 80, kMarkWidth, 36), QString())),
      heightCaption(addCaption(client(), "heightCaption", QRect(kColumn, kHeightTop + 4, 220, 20),
                               "Высота запуска, км:")),
      heightBox(addHeightBox(client())), heightSlider(addHeightSlider(client())),
      angleCaption(addCaption(client(), "angleCaption", QRect(kColumn, kAngleTop + 4, 220, 20),
                              "Угол к горизонту:")),
      angleBox(addAngleBox(client())),
      timeSpeedCaption(addCaption(client(), "timeSpeedCaption",
                                  QRect(kColumn, kTimeSpeedTop + 4, 220, 20), "Скорость времени:")),
      timeSpeedBox(addTimeSpeedBox(client())),
      examplesCaption(addCaption(client(), "examplesCaption",
                                 QRect(kColumn, kExamplesTop + 4, 110, 20), "Примеры:")),
      examplesBox(addExamplesBox(client())),
      launchButton(addButton(client(), "launchButton", QRect(kColumn, kButtonsTop, 110, 30),
                             QStringLiteral("&Пуск"))),
      pauseButton(addButton(client(), "pauseButton", QRect(kColumn + 121, kButtonsTop, 110, 30),
                            QStringLiteral("П&ауза"))),
      stepButton(addButton(client(), "stepButton", QRect(kColumn + 242, kButtonsTop, 110, 30),
                           QStringLiteral("&Шаг"))),
      restartButton(addButton(client(), "restartButton", QRect(kColumn, kButtonsTop + 36, 110, 30),
                              QStringLiteral("Снача&ла"))),
      referenceButton(addButton(client(), "referenceButton",
                                QRect(kColumn + 121, kButtonsTop + 36, 231, 30),
                                QStringLiteral("Справка о &кривой"))),
      newtonButton(addButton(client(), "newtonButton", QRect(kColumn, kButtonsTop + 72, 231, 30),
                             QStringLiteral("Пушка Нью&тона"))),
      clearButton(addButton(client(), "clearButton",
                            QRect(kColumn + 242, kButtonsTop + 72, 110, 30),
                            QStringLiteral("&Очистить"))),
      flightTimeReadout(addReadout(client(), "flightTimeReadout", kFlightReadoutsTop)),
      heightReadout(addReadout(client(), "heightReadout", kFlightReadoutsTop + kReadoutStep)),
      speedReadout(addReadout(client(), "speedReadout", kFlightReadoutsTop + 2 * kReadoutStep)),
      distanceReadout(
          addReadout(client(), "distanceReadout", kFlightReadoutsTop + 3 * kReadoutStep)),
      eccentricityReadout(addReadout(client(), "eccentricityReadout", kPathReadoutsTop)),
      kindReadout(addReadout(client(), "kindReadout", kPathReadoutsTop + kReadoutStep)),
      periodReadout(addReadout(client(), "periodReadout", kPathReadoutsTop + 2 * kReadoutStep)),
      perigeeReadout(addReadout(client(), "perigeeReadout", kPathReadoutsTop + 3 * kReadoutStep)),
      apogeeReadout(addReadout(client(), "apogeeReadout", kPathReadoutsTop + 4 * kReadoutStep)),
      outcomeCaption(addLabel(client(), QStringLiteral("outcomeCaption"),
                              QRect(kColumn, kPathReadoutsTop + 5 * kReadoutStep + 4, 267, 56),
                              QString(), pixelFont(QStringLiteral("Times New Roman"), 17), clAqua,
                              Wrap::Words)),
      backButton(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"),
                            QRect(kColumn + 277, 631, 75, 25), [this] { goBack(); })),
      lessonControls(new curves::overlays::LessonControls(client())), model_(model),
      openReference_(std::move(openReference)), tickSeconds_(1.0 / framesPerSecond(this))
{
    // The clock starts at its first call, which returns about zero, so only differences between
    // two readings matter. The timer is held by a shared pointer because the lambda's captures are
    // const, while start() changes the timer, and so that copies of the function share one
    // starting moment.
    screenClock = [clock = std::make_shared<QElapsedTimer>()] {
        if (!clock->isValid())
            clock->start();
        return static_cast<double>(clock->nsecsElapsed()) * 1e-9;
    };
    setDesignedPlace(-4, -4, 1032, 742);
    view->setObjectName(QStringLiteral("view"));
    backButton->setObjectName(QStringLiteral("backButton"));
    view->setAttribute(Qt::WA_OpaquePaintEvent); // the orbit's picture covers it whole
    view->setFont(readoutFont());                // for the marks' words and the scale
    view->setAccessibleName(QStringLiteral("Рисунок: траектория спутника вокруг Земли"));
    place(view, 8, 8, 648, 648);
    outcomeCaption->hide();
    lessonControls->setObjectName(QStringLiteral("lessonControls"));
    lessonControls->setFont(readoutFont());
    // White words on the window's black, as its captions.
    QPalette words = lessonControls->palette();
    words.setColor(QPalette::WindowText, Qt::white);
    lessonControls->setPalette(words);
    place(lessonControls, 8, 662, 648, 66);
    // The second function reads the labels when it is called, so the lesson gets the numbers as
    // they then stand on screen, the flight's before the path's.
    lesson_ = new curves::overlays::LaunchLesson(
        model_, scene, view, lessonControls, [this] { showPath(); },
        [this] {
            QStringList lines;
            for (const QLabel *readout :
                 {flightTimeReadout, heightReadout, speedReadout, distanceReadout,
                  eccentricityReadout, kindReadout, periodReadout, perigeeReadout, apogeeReadout})
                lines << readout->text();
            return lines;
        });
    describeControls();
    connectControls();
}

void LaunchWindow::describeControls()
{
    firstCosmicMark->setAccessibleDescription(
        QStringLiteral("Задать скорость, при которой тело движется по окружности"));
    secondCosmicMark->setAccessibleDescription(
        QStringLiteral("Задать скорость, при которой тело движется по параболе"));
    stepButton->setAccessibleDescription(QStringLiteral("Продвинуть остановленный полёт на шаг"));
    referenceButton->setAccessibleDescription(
        QStringLiteral("Открыть математическую справку о кривой, по которой летит тело"));
    // A screen reader finds what a box is for by its caption.
    speedCaption->setBuddy(speedBox);
    heightCaption->setBuddy(heightBox);
    angleCaption->setBuddy(angleBox);
    examplesCaption->setBuddy(examplesBox);
    timeSpeedCaption->setBuddy(timeSpeedBox);

    newtonButton->setAccessibleDescription(QStringLiteral(
        "Запустить с выбранной высоты одно за другим тела со скоростями 6, 7, v₁, 9, 10, v₂ и "
        "12\u00a0км/с"));
    clearButton->setAccessibleDescription(QStringLiteral("Убрать с рисунка прежние траектории"));
}

void LaunchWindow::connectControls()
{
    // A choice of the user's own ends Newton's figure where it is.
    const auto byUser = [this](std::function<void()> handler) {
        // The shots are cleared here and not in the handlers, because fireCannon calls launch()
        // itself and the shots still waiting must survive that. The clearing comes first, so the
        // handler already runs without a figure in progress.
        return [this, handler = std::move(handler)] {
            cannon_.clear();
            handler();
        };
    };
    onEvent(speedBox, &QDoubleSpinBox::valueChanged, this, byUser([this] { speedTyped(); }));
    onEvent(speedSlider, &QSlider::valueChanged, this, byUser([this] { speedSlid(); }));
    onEvent(firstCosmicMark, &QPushButton::clicked, this,
            byUser([this] { setFirstCosmicSpeed(); }));
    onEvent(secondCosmicMark, &QPushButton::clicked, this,
            byUser([this] { setSecondCosmicSpeed(); }));
    onEvent(heightBox, &QSpinBox::valueChanged, this, byUser([this] { heightTyped(); }));
    onEvent(heightSlider, &QSlider::valueChanged, this, byUser([this] { heightSlid(); }));
    onEvent(angleBox, &QSpinBox::valueChanged, this, byUser([this] { angleTyped(); }));
    // activated, unlike currentIndexChanged, stays silent when showSpeed drops the example, and
    // comes also when the user picks the same example again.
    onEvent(examplesBox, &QComboBox::activated, this, byUser([this] { exampleChosen(); }));
    // Not wrapped in byUser: time speed, clearing, pause and step leave the waiting shots alone,
    // so Newton's figure goes on after them.
    onEvent(timeSpeedBox, &QComboBox::currentIndexChanged, this, [this] { timeSpeedChosen(); });
    onEvent(launchButton, &QPushButton::clicked, this, byUser([this] { launch(); }));
    onEvent(newtonButton, &QPushButton::clicked, this, [this] { flyNewtonsCannon(); });
    onEvent(clearButton, &QPushButton::clicked, this, [this] { clearKept(); });
    onEvent(pauseButton, &QPushButton::clicked, this, [this] { togglePause(); });
    onEvent(stepButton, &QPushButton::clicked, this, [this] { step(); });
    onEvent(restartButton, &QPushButton::clicked, this, byUser([this] { restart(); }));
    onEvent(referenceButton, &QPushButton::clicked, this, [this] { openCurveReference(); });

    // At the display's pace, and only while the body flies.
    ticker.setTimerType(Qt::PreciseTimer);
    // The interval is in whole milliseconds: at 60 frames a second 16.67 becomes 17. The rounding
    // does not slow the flight, since tick() measures the time itself.
    ticker.setInterval(static_cast<int>(std::lround(1000.0 * tickSeconds_)));
    onEvent(&ticker, &QTimer::timeout, this, [this] { tick(); });
}

// The model outlives the window, so it may arrive with a flight, a time speed and kept paths from
// an earlier opening. The flight is restarted, and the other two are shown as they are.
void LaunchWindow::FormCreate()
{
    model_.restart();
    const QSignalBlocker blocker(timeSpeedBox);
    // The model holds a factor, the box an index: 10 is found at index 1. A factor outside
    // kTimeSpeeds shows as the first entry. The blocker above keeps this choice from being written
    // back to the model.
    const auto factor = std::find(kTimeSpeeds.begin(), kTimeSpeeds.end(), model_.timeSpeed());
    timeSpeedBox->setCurrentIndex(
        factor == kTimeSpeeds.end() ? 0 : static_cast<int>(factor - kTimeSpeeds.begin()));
    scene.showKept(model_.keptPaths());
    showPath();
}

void LaunchWindow::speedTyped()
{
    setSpeed(speedBox->value());
}

void LaunchWindow::speedSlid()
{
    // The slider counts tenths: 79 is 7.9 km/s.
    setSpeed(speedSlider->value() / 10.0);
}

void LaunchWindow::setFirstCosmicSpeed()
{
    // The circle is a level launch at v₁; v₂ gives a parabola at any angle.
    model_.setLaunch(Orbit::circularSpeed(model_.height()), model_.height(), 0.0);
    showPath();
}

void LaunchWindow::setSecondCosmicSpeed()
{
    // Only the speed changes; the angle chosen before is kept, unlike with the first cosmic speed.
    setSpeed(Orbit::escapeSpeed(model_.height()));
}

void LaunchWindow::heightTyped()
{
    // The model is set first, then showPath copies the height to the slider and moves the speed
    // marks, which depend on it.
    model_.setHeight(heightBox->value());
    showPath();
}

void LaunchWindow::heightSlid()
{
    model_.setHeight(heightSlider->value());
    showPath();
}

void LaunchWindow::angleTyped()
{
    model_.setAngle(angleBox->value());
    showPath();
}

void LaunchWindow::exampleChosen()
{
    const int chosen = examplesBox->currentIndex();
    if (chosen < 0)
        return;
    const LaunchPreset &preset = launchPresets().at(static_cast<size_t>(chosen));
    // All three numbers are set before showPath, whose showSpeed compares them with the preset.
    // Set and shown one by one, they would differ at the first step and the example would be
    // dropped.
    model_.setLaunch(preset.speed, preset.height, preset.angle);
    showPath();
}

void LaunchWindow::timeSpeedChosen()
{
    // With nothing chosen the index is -1, which as size_t would be a huge number and make at()
    // throw; max turns it into the first factor.
    model_.setTimeSpeed(
        kTimeSpeeds.at(static_cast<size_t>(std::max(0, timeSpeedBox->currentIndex()))));
}

// Used by the launch button and by fireCannon. The model launches first, since the scene, the
// description and the lesson all show its kept paths afterwards. showFlight comes last and starts
// the ticker if the body is flying.
void LaunchWindow::launch()
{
    model_.launch();
    scene.showKept(model_.keptPaths());
    describePicture();
    // The launch joins the kept paths, whose third law the lesson shows.
    lesson_->showPath();
    showFlight();
}

void LaunchWindow::flyNewtonsCannon()
{
    const auto speeds = newtonCannonSpeeds(model_.height());
    // Stored backwards so that the next shot can be taken cheaply from the end: speeds 6, 7, 9
    // become 9, 7, 6, and 6 flies first.
    cannon_.assign(speeds.rbegin(), speeds.rend());
    // Earlier paths go, so the figure starts from an empty set. The scene learns of it within the
    // same call, when launch() hands it the kept paths.
    model_.clearKeptPaths();
    fireCannon();
}

// Needs at least one waiting shot, as back() on an empty vector is undefined; tick() checks this,
// and flyNewtonsCannon has just filled the vector. Shots are level and start from the model's
// current height. After the last one cannon_ is empty, so that body simply flies on.
void LaunchWindow::fireCannon()
{
    model_.setLaunch(cannon_.back(), model_.height(), 0.0);
    cannon_.pop_back();
    // Goes through showSpeed, whose blocked signals keep the controls' handlers from clearing the
    // shots that remain.
    showPath();
    launch();
}

void LaunchWindow::clearKept()
{
    model_.clearKeptPaths();
    scene.showKept(model_.keptPaths());
    describePicture();
}

void LaunchWindow::togglePause()
{
    model_.togglePause();
    showFlight();
}

void LaunchWindow::step()
{
    model_.step();
    showFlight();
}

void LaunchWindow::restart()
{
    model_.restart();
    showFlight();
}

void LaunchWindow::openCurveReference()
{
    // An empty function is allowed, and the button then does nothing; calling it would throw.
    if (!openReference_)
        return;
    // Nothing flies under the reference window; the flight goes on when it closes.
    ticker.stop();
    // Returns only when the reference window has closed, and events are handled meanwhile, so a
    // running ticker would go on calling tick(). showFlight then restarts the ticker with a fresh
    // lastTick_, leaving the reading time out of the flight.
    openReference_(referenceCurveOf(model_.orbit().kind()), *this);
    showFlight();
}

void LaunchWindow::tick()
{
    // The flight follows the time that passed, not the timer's nominal interval, which the
    // timer does not keep.
    const double now = screenClock();
    // A gap of 3 seconds advances the flight by 0.25, and a clock that steps back advances it by
    // nothing.
    model_.tick(std::clamp(now - lastTick_, 0.0, kLongestTick));
    lastTick_ = now;
    // Newton's figure: the next shot once this one has come down, gone, or gone round once.
    if (!cannon_.empty() && flightDone()) {
        // The new shot has already been shown in full through showPath and launch(), so the rest
        // of this tick would only repeat it.
        fireCannon();
        return;
    }
    // The numbers change ten times a second, as fast as they can be read: laying out their
    // text costs more than the rest of a tick.
    const bool readouts =
        ++ticksSinceReadouts_ >= ticksPerReadout() || model_.phase() != FlightPhase::Flying;
    // The count is raised first in the condition, so it grows on each tick that gets here. Any
    // phase but Flying shows the numbers at once; otherwise the last ones could stay up to a tenth
    // of a second behind the end of the flight.
    if (readouts)
        showReadouts();
    showBody();
}

bool LaunchWindow::flightDone() const
{
    const FlightPhase phase = model_.phase();
    // Empty for an orbit that does not close, and then only landing or escape ends the shot. A
    // closed orbit that misses Earth has neither ending, so without the period the next shot would
    // never come.
    const auto period = model_.orbit().period();
    return phase == FlightPhase::Landed || phase == FlightPhase::Escaped ||
           (period && model_.flightTime() >= *period);
}

int LaunchWindow::ticksPerReadout() const
{
    // At 60 frames a second 0.1 / (1 / 60) gives 6 ticks, at 144 it gives 14. The lower limit of 1
    // matters on a slow display, where the quotient could round to zero.
    return std::max(1, static_cast<int>(std::lround(kReadoutSeconds / tickSeconds_)));
}

void LaunchWindow::goBack()
{
    close();
}

void LaunchWindow::setSpeed(double kmPerS)
{
    // showPath reads the speed back from the model, so the controls show what the model holds
    // rather than the number passed in.
    model_.setSpeed(kmPerS);
    showPath();
}

// The full update, for changes made outside the tick. tick() itself calls showBody alone on most
// frames and so spares the text.
void LaunchWindow::showFlight()
{
    showReadouts();
    showBody();
}

// The one place that starts the ticker, so a method that changes the flight's phase must end here,
// directly or through showFlight. An empty shownPhase_ differs from any phase, so showPhase runs
// the first time and after each showPath.
void LaunchWindow::showBody()
{
    const FlightPhase phase = model_.phase();
    scene.showFlightAt(model_.flightTime());
    if (phase != shownPhase_)
        showPhase(phase);
    if (phase == FlightPhase::Flying && !ticker.isActive()) {
        // Taken only when the ticker starts, so time spent paused is not counted: after a pause of
        // 10 seconds the first tick would otherwise jump by the full kLongestTick. While the
        // ticker runs, lastTick_ is left alone, or the time since the last tick would be lost.
        lastTick_ = screenClock();
        ticker.start();
    } else if (phase != FlightPhase::Flying)
        ticker.stop();
}
