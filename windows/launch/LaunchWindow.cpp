// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchWindow.h"

#include "FlightTexts.h"
#include "LaunchControls.h"
#include "LaunchLesson.h"
#include "LessonControls.h"
#include "platform/Label.h"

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
      heightCaption(addCaption(client(), "heightCaption", QRect(kColumn, 130, 220, 20),
                               "Высота запуска, км:")),
      heightBox(addHeightBox(client())),
      timeSpeedCaption(addCaption(client(), "timeSpeedCaption", QRect(kColumn, 164, 220, 20),
                                  "Скорость времени:")),
      timeSpeedBox(addTimeSpeedBox(client())),
      launchButton(addButton(client(), "launchButton", QRect(kColumn, 198, 110, 30),
                             QStringLiteral("&Пуск"))),
      pauseButton(addButton(client(), "pauseButton", QRect(kColumn + 121, 198, 110, 30),
                            QStringLiteral("П&ауза"))),
      stepButton(addButton(client(), "stepButton", QRect(kColumn + 242, 198, 110, 30),
                           QStringLiteral("&Шаг"))),
      restartButton(addButton(client(), "restartButton", QRect(kColumn, 234, 110, 30),
                              QStringLiteral("Снача&ла"))),
      referenceButton(addButton(client(), "referenceButton", QRect(kColumn + 121, 234, 231, 30),
                                QStringLiteral("Справка о &кривой"))),
      flightTimeReadout(addReadout(client(), "flightTimeReadout", 282)),
      heightReadout(addReadout(client(), "heightReadout", 304)),
      speedReadout(addReadout(client(), "speedReadout", 326)),
      distanceReadout(addReadout(client(), "distanceReadout", 348)),
      eccentricityReadout(addReadout(client(), "eccentricityReadout", 386)),
      kindReadout(addReadout(client(), "kindReadout", 408)),
      periodReadout(addReadout(client(), "periodReadout", 430)),
      perigeeReadout(addReadout(client(), "perigeeReadout", 452)),
      apogeeReadout(addReadout(client(), "apogeeReadout", 474)),
      outcomeCaption(addLabel(
          client(), QStringLiteral("outcomeCaption"), QRect(kColumn, 510, kColumnWidth, 90),
          QString(), pixelFont(QStringLiteral("Times New Roman"), 19), clAqua, Wrap::Words)),
      backButton(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"),
                            QRect(kColumn, 631, 75, 25), [this] { goBack(); })),
      lessonControls(new curves::overlays::LessonControls(client())), model_(model),
      openReference_(std::move(openReference)), tickSeconds_(1.0 / framesPerSecond(this))
{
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
    firstCosmicMark->setAccessibleDescription(
        QStringLiteral("Задать скорость, при которой тело движется по окружности"));
    secondCosmicMark->setAccessibleDescription(
        QStringLiteral("Задать скорость, при которой тело движется по параболе"));
    stepButton->setAccessibleDescription(QStringLiteral("Продвинуть остановленный полёт на шаг"));
    referenceButton->setAccessibleDescription(
        QStringLiteral("Открыть математическую справку о кривой, по которой летит тело"));
    outcomeCaption->hide();
    lessonControls->setObjectName(QStringLiteral("lessonControls"));
    lessonControls->setFont(readoutFont());
    // White words on the window's black, as its captions.
    QPalette words = lessonControls->palette();
    words.setColor(QPalette::WindowText, Qt::white);
    lessonControls->setPalette(words);
    place(lessonControls, 8, 662, 648, 66);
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
    // A screen reader finds what a box is for by its caption.
    speedCaption->setBuddy(speedBox);
    heightCaption->setBuddy(heightBox);
    timeSpeedCaption->setBuddy(timeSpeedBox);

    onEvent(speedBox, &QDoubleSpinBox::valueChanged, this, [this] { speedTyped(); });
    onEvent(speedSlider, &QSlider::valueChanged, this, [this] { speedSlid(); });
    onEvent(firstCosmicMark, &QPushButton::clicked, this, [this] { setFirstCosmicSpeed(); });
    onEvent(secondCosmicMark, &QPushButton::clicked, this, [this] { setSecondCosmicSpeed(); });
    onEvent(heightBox, &QSpinBox::valueChanged, this, [this] { heightTyped(); });
    onEvent(timeSpeedBox, &QComboBox::currentIndexChanged, this, [this] { timeSpeedChosen(); });
    onEvent(launchButton, &QPushButton::clicked, this, [this] { launch(); });
    onEvent(pauseButton, &QPushButton::clicked, this, [this] { togglePause(); });
    onEvent(stepButton, &QPushButton::clicked, this, [this] { step(); });
    onEvent(restartButton, &QPushButton::clicked, this, [this] { restart(); });
    onEvent(referenceButton, &QPushButton::clicked, this, [this] { openCurveReference(); });

    // At the display's pace, and only while the body flies.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(static_cast<int>(std::lround(1000.0 * tickSeconds_)));
    onEvent(&ticker, &QTimer::timeout, this, [this] { tick(); });
}

void LaunchWindow::FormCreate()
{
    model_.restart();
    const QSignalBlocker blocker(timeSpeedBox);
    const auto factor = std::find(kTimeSpeeds.begin(), kTimeSpeeds.end(), model_.timeSpeed());
    timeSpeedBox->setCurrentIndex(
        factor == kTimeSpeeds.end() ? 0 : static_cast<int>(factor - kTimeSpeeds.begin()));
    showPath();
}

void LaunchWindow::speedTyped()
{
    setSpeed(speedBox->value());
}

void LaunchWindow::speedSlid()
{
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
    setSpeed(Orbit::escapeSpeed(model_.height()));
}

void LaunchWindow::heightTyped()
{
    model_.setHeight(heightBox->value());
    showPath();
}

void LaunchWindow::timeSpeedChosen()
{
    model_.setTimeSpeed(
        kTimeSpeeds.at(static_cast<size_t>(std::max(0, timeSpeedBox->currentIndex()))));
}

void LaunchWindow::launch()
{
    model_.launch();
    // The launch joins the kept paths, whose third law the lesson shows.
    lesson_->showPath();
    showFlight();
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
    if (!openReference_)
        return;
    // Nothing flies under the reference window; the flight goes on when it closes.
    ticker.stop();
    openReference_(referenceCurveOf(model_.orbit().kind()), *this);
    showFlight();
}

void LaunchWindow::tick()
{
    // The flight follows the time that passed, not the timer's nominal interval, which the
    // timer does not keep.
    const double now = screenClock();
    model_.tick(std::clamp(now - lastTick_, 0.0, kLongestTick));
    lastTick_ = now;
    // The numbers change ten times a second, as fast as they can be read: laying out their
    // text costs more than the rest of a tick.
    const bool readouts =
        ++ticksSinceReadouts_ >= ticksPerReadout() || model_.phase() != FlightPhase::Flying;
    if (readouts)
        showReadouts();
    showBody();
}

int LaunchWindow::ticksPerReadout() const
{
    return std::max(1, static_cast<int>(std::lround(kReadoutSeconds / tickSeconds_)));
}

void LaunchWindow::goBack()
{
    close();
}

void LaunchWindow::setSpeed(double kmPerS)
{
    model_.setSpeed(kmPerS);
    showPath();
}

void LaunchWindow::showFlight()
{
    showReadouts();
    showBody();
}

void LaunchWindow::showBody()
{
    const FlightPhase phase = model_.phase();
    scene.showFlightAt(model_.flightTime());
    if (phase != shownPhase_)
        showPhase(phase);
    if (phase == FlightPhase::Flying && !ticker.isActive()) {
        lastTick_ = screenClock();
        ticker.start();
    } else if (phase != FlightPhase::Flying)
        ticker.stop();
}
