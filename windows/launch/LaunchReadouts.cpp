// SPDX-License-Identifier: GPL-3.0-or-later
// What the launch window says of its path and its flight, and where its speed marks stand.
#include "LaunchWindow.h"

#include "LaunchLesson.h"

#include "FlightTexts.h"
#include "LaunchControls.h"
#include "LaunchPresets.h"

#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

using namespace curves;
using namespace curves::launch;
using namespace curves::platform;

// The model is the source here: its speed, height and angle are written into the boxes and sliders
// after a change, whichever control it came from. showPath calls this first, because the rest of
// its work reads the chosen example, which this method may drop.
void LaunchWindow::showSpeed()
{
    // setValue emits valueChanged, which connectControls ties to handlers that clear cannon_ and
    // write to the model. Unblocked, showing a shot of Newton's figure would end the figure, and
    // the slider's rounding would come back as the speed: 7.91 gives 79, which would set 7.9.
    const QSignalBlocker speedBlocker(speedBox);
    const QSignalBlocker sliderBlocker(speedSlider);
    const QSignalBlocker heightBlocker(heightBox);
    const QSignalBlocker heightSliderBlocker(heightSlider);
    const QSignalBlocker angleBlocker(angleBox);
    speedBox->setValue(model_.speed());
    speedSlider->setValue(static_cast<int>(std::lround(model_.speed() * 10.0)));
    speedSlider->setAccessibleDescription(russianNumber(model_.speed(), 2) +
                                          QStringLiteral(" км/с"));
    heightBox->setValue(static_cast<int>(std::lround(model_.height())));
    // Taken from the box, not from the model, so both show the same whole number even when the box
    // has limited the value to its range.
    heightSlider->setValue(heightBox->value());
    angleBox->setValue(static_cast<int>(std::lround(model_.angle())));
    // The example stays chosen only while the launch is still its own.
    const int chosen = examplesBox->currentIndex();
    // The index is -1 when nothing is chosen. The box needs no blocker: its handler hangs on
    // activated, which Qt emits for the user's choice only, not for setCurrentIndex.
    if (chosen >= 0) {
        const LaunchPreset &preset = launchPresets().at(static_cast<size_t>(chosen));
        // The model's own values are compared, not those in the boxes, which are rounded for
        // display. One differing number of the three is enough to drop the example.
        if (std::abs(preset.speed - model_.speed()) > 1e-9 ||
            std::abs(preset.height - model_.height()) > 1e-9 ||
            std::abs(preset.angle - model_.angle()) > 1e-9)
            examplesBox->setCurrentIndex(-1);
    }
}

// Empty when no example is chosen, which showPath and showPhase take as nothing to say. Call it
// after showSpeed, or it may give the fact of an example the launch has already left.
QString LaunchWindow::exampleFact() const
{
    const int chosen = examplesBox->currentIndex();
    return chosen < 0
               ? QString()
               : QString::fromStdString(launchPresets().at(static_cast<size_t>(chosen)).fact);
}

// Both speeds depend on the launch height, so showPath places the marks anew each time.
void LaunchWindow::placeSpeedMarks()
{
    // In designed coordinates, as the slider was placed; the form scales both alike. The style
    // draws the handle at the window's factor.
    QStyleOptionSlider option;
    option.initFrom(speedSlider);
    option.orientation = Qt::Horizontal;
    const int handle = static_cast<int>(std::lround(
        speedSlider->style()->pixelMetric(QStyle::PM_SliderLength, &option, speedSlider) /
        zoomFactor()));
    // The handle's centre, not its edge, stands at the value, so the travel is the column's width
    // less one handle. With a handle of 20, half of kMaxSpeed lies at 664 + 10 + 332 / 2 = 840.
    const auto xOf = [handle](double speed) {
        return kColumn + handle / 2 +
               static_cast<int>(
                   std::lround((kColumnWidth - handle) * speed / LaunchModel::kMaxSpeed));
    };
    const double first = Orbit::circularSpeed(model_.height());
    const double second = Orbit::escapeSpeed(model_.height());
    const int top = kSliderTop + kSliderHeight;
    // The first mark's button ends at its place, the second's begins at its: never overlapping.
    const int x1 = xOf(first);
    const int x2 = xOf(second);
    place(firstCosmicTick, x1 - 1, top, 2, 10);
    place(secondCosmicTick, x2, top, 2, 10);
    // The right edge is x1 - 118 + 1 + 118 = x1 + 1, the same as the tick's. Escape speed is √2
    // times circular speed at the same height, so x2 lies farther right.
    place(firstCosmicMark, x1 - kMarkWidth + 1, top + 10, kMarkWidth, 36);
    place(secondCosmicMark, x2, top + 10, kMarkWidth, 36);
    const QString firstText = russianNumber(first, 2) + QStringLiteral(" км/с");
    const QString secondText = russianNumber(second, 2) + QStringLiteral(" км/с");
    firstCosmicMark->setText(QStringLiteral("первая космическая\n") + firstText);
    secondCosmicMark->setText(QStringLiteral("вторая космическая\n") + secondText);
    firstCosmicMark->setAccessibleName(QStringLiteral("Первая космическая скорость, ") + firstText);
    secondCosmicMark->setAccessibleName(QStringLiteral("Вторая космическая скорость, ") +
                                        secondText);
}

void LaunchWindow::showPath()
{
    showSpeed();
    placeSpeedMarks();
    const Orbit &orbit = model_.orbit();
    eccentricityReadout->setText(QStringLiteral("Эксцентриситет: e = ") + eccentricityText(orbit));
    // The remark about the Moon goes before the example's fact, as the caption holds one of them.
    // The fact still reaches a screen reader through the examples box.
    remark_ = beyondTheMoonRemark(orbit);
    if (remark_.isEmpty())
        remark_ = exampleFact();
    examplesBox->setAccessibleDescription(exampleFact());
    // Forgetting the phase makes showBody call showPhase even if the phase is unchanged; otherwise
    // a new remark_ would not reach the caption.
    shownPhase_.reset();
    kindReadout->setText(QStringLiteral("Траектория: ") + kindWords(orbit));
    // A fall is tested before the period, so it gets its own words whether or not the orbit
    // reports one.
    const auto period = orbit.period();
    QString periodText = QStringLiteral("нет, траектория незамкнута");
    if (orbit.kind() == curves::OrbitKind::Fall)
        periodText = QStringLiteral("нет, тело падает отвесно");
    else if (period)
        periodText = flightDuration(*period);
    periodReadout->setText(QStringLiteral("Период обращения: ") + periodText);
    perigeeReadout->setText(QStringLiteral("Высота перигея: ") + heightText(orbit.perigeeRadius()));
    const auto apogee = orbit.apogeeRadius();
    apogeeReadout->setText(
        QStringLiteral("Высота апогея: ") +
        (apogee ? heightText(*apogee) : QStringLiteral("нет, траектория незамкнута")));
    // The lesson takes showPath as a callback while it is being constructed, before lesson_ is
    // assigned, hence the null check below.
    scene.showPath(orbit);
    if (lesson_)
        lesson_->showPath();
    describePicture();
    showFlight();
}

void LaunchWindow::describePicture()
{
    const Orbit &orbit = model_.orbit();
    QString description =
        QStringLiteral("Траектория: ") + kindWords(orbit) +
        QStringLiteral("; Земля в фокусе, в масштабе; отрезок внизу слева\u00a0— ") +
        russianNumber(scene.scaleBarKm(), 0) + QStringLiteral(" км");
    QStringList kept;
    for (const KeptPaths::Kept &path : model_.keptPaths().paths())
        kept << keptPathLabel(path.orbit);
    if (!kept.isEmpty())
        description +=
            QStringLiteral("; запущенные траектории: ") + kept.join(QStringLiteral("; "));
    view->setAccessibleDescription(description);
}

void LaunchWindow::showReadouts()
{
    // One state serves the height, speed and distance, so the three numbers belong to the same
    // moment.
    const curves::OrbitState state = model_.state();
    flightTimeReadout->setText(QStringLiteral("Время полёта: ") +
                               flightDuration(model_.flightTime()));
    heightReadout->setText(QStringLiteral("Высота: ") + heightText(state.radius()));
    speedReadout->setText(QStringLiteral("Скорость: ") + russianNumber(state.speed(), 3) +
                          QStringLiteral(" км/с"));
    distanceReadout->setText(QStringLiteral("Расстояние от центра Земли: ") +
                             russianNumber(state.radius(), 1) + QStringLiteral(" км"));
    // Reset here, so that a call from outside the tick also starts a full interval before the next
    // change.
    ticksSinceReadouts_ = 0;
}

void LaunchWindow::showPhase(FlightPhase phase)
{
    shownPhase_ = phase;
    pauseButton->setText(phase == FlightPhase::Paused ? QStringLiteral("Про&должить")
                                                      : QStringLiteral("П&ауза"));
    pauseButton->setEnabled(phase == FlightPhase::Flying || phase == FlightPhase::Paused);
    stepButton->setEnabled(phase == FlightPhase::Paused);
    restartButton->setEnabled(phase != FlightPhase::Ready);
    // The ending's words replace the remark only in the caption. remark_ itself stays, and is
    // shown again once the flight leaves the ended phase, as after a restart.
    const bool ended = phase == FlightPhase::Landed || phase == FlightPhase::Escaped;
    outcomeCaption->setVisible(ended || !remark_.isEmpty());
    if (!ended)
        outcomeCaption->setText(remark_);
    else
        outcomeCaption->setText(
            phase == FlightPhase::Landed
                ? QStringLiteral("Спутник упал на Землю")
                : QStringLiteral("Тело удалилось на 10 радиусов Земли и больше не "
                                 "вернётся: оно навсегда покидает Землю"));
}
