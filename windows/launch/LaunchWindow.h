// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchModel.h"
#include "animation/OrbitScene.h"
#include "platform/controls/BitBtn.h"
#include "platform/forms/Form.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace curves::overlays {
class LessonControls;
class LaunchLesson;
} // namespace curves::overlays

// "Запуск спутника": a body launched at any speed, height and angle flies its true path round
// Earth, with the controls a lesson needs (launch, pause, step, start again, time speed) and the
// numbers of the flight and of its curve. Opened modally, destroyed when it closes; the model
// keeps the speed and height chosen for the next opening.
class LaunchWindow : public curves::platform::Form {
public:
    // Opens the reference window of a curve (numbered as the main window's reference menu
    // numbers them) modally over `owner`, and returns when it has closed.
    using ReferenceOpener = std::function<void(int referenceCurve, curves::platform::Form &owner)>;

    LaunchWindow(curves::LaunchModel &model, ReferenceOpener openReference);

    void FormCreate() override;
    // One tick of the ticker: the flight advances by the screen time passed since the last.
    void tick();

    // Seconds on screen per tick of the ticker: one frame of the display.
    double tickSeconds() const { return tickSeconds_; }
    // Ticks of a flight between two changes of its numbers.
    int ticksPerReadout() const;

    // What the picture shows; made before the view that shows it.
    curves::OrbitScene scene;
    curves::AnimationView *const view;
    QLabel *const speedCaption;
    QDoubleSpinBox *const speedBox; // km/s
    QSlider *const speedSlider;     // the same in tenths of km/s
    // The cosmic speeds' places on the slider, and the buttons under them that set them.
    QWidget *const firstCosmicTick;
    QWidget *const secondCosmicTick;
    QPushButton *const firstCosmicMark;
    QPushButton *const secondCosmicMark;
    QLabel *const heightCaption;
    QSpinBox *const heightBox;   // km
    QSlider *const heightSlider; // the same
    QLabel *const angleCaption;
    QSpinBox *const angleBox; // degrees from the local horizontal, positive upward
    QLabel *const timeSpeedCaption;
    QComboBox *const timeSpeedBox;
    QLabel *const examplesCaption;
    QComboBox *const examplesBox; // real flights: choosing one sets speed, height and angle
    QPushButton *const launchButton;
    QPushButton *const pauseButton; // "Пауза" / "Продолжить"
    QPushButton *const stepButton;
    QPushButton *const restartButton;
    QPushButton *const referenceButton; // the reference document of the curve flown
    QPushButton *const newtonButton;    // Newton's cannon: the cosmic speeds' figure in one go
    QPushButton *const clearButton;     // the kept paths off the picture
    QLabel *const flightTimeReadout;
    QLabel *const heightReadout;
    QLabel *const speedReadout;
    QLabel *const distanceReadout; // from Earth's centre
    QLabel *const eccentricityReadout;
    QLabel *const kindReadout;
    QLabel *const periodReadout;
    QLabel *const perigeeReadout;
    QLabel *const apogeeReadout;
    // How the flight ended, or that the path reaches beyond the Moon; hidden otherwise.
    QLabel *const outcomeCaption;
    curves::platform::BitBtn *const backButton;
    // The lesson's overlays, the arrow's drag, saving and printing the picture.
    curves::overlays::LessonControls *const lessonControls;
    QTimer ticker;
    // Seconds on screen from any fixed moment; a tick advances the flight by the time passed
    // since the last one. Tests put a clock of their own here.
    std::function<double()> screenClock;

private:
    // What a screen reader is told of the controls beyond their texts.
    void describeControls();
    // Each control's event to its handler, and the timer to the tick.
    void connectControls();
    void speedTyped();
    void speedSlid();
    void setFirstCosmicSpeed();
    void setSecondCosmicSpeed();
    void heightTyped();
    void heightSlid();
    void angleTyped();
    void exampleChosen();
    void timeSpeedChosen();
    void launch();
    void togglePause();
    void step();
    void restart();
    void openCurveReference();
    void flyNewtonsCannon();
    // Launches the next of Newton's shots.
    void fireCannon();
    void clearKept();
    // The body has come down, gone beyond the picture, or gone round once.
    bool flightDone() const;
    void goBack();

    // The controls, the picture and the path's numbers after the path changed.
    void showPath();
    // The picture, the flight's numbers and the buttons after the flight moved or changed.
    void showFlight();
    void showReadouts();
    // What a screen reader says of the picture: the path, the scale, the kept paths.
    void describePicture();
    // The picture and the buttons alone.
    void showBody();
    // The buttons and the ending's words, which change only with the flight's phase.
    void showPhase(curves::FlightPhase phase);
    // The controls of the launch as the model has it.
    void showSpeed();
    // The chosen example's line of fact, or nothing.
    QString exampleFact() const;
    void placeSpeedMarks();
    void setSpeed(double kmPerS);

    curves::LaunchModel &model_;
    ReferenceOpener openReference_;
    double tickSeconds_;
    int ticksSinceReadouts_ = 0;
    double lastTick_ = 0.0;
    // Said while the flight goes on: that the path reaches beyond the Moon.
    QString remark_;
    std::optional<curves::FlightPhase> shownPhase_;
    // The speeds of Newton's shots still to fly, the next one last.
    std::vector<double> cannon_;
    curves::overlays::LaunchLesson *lesson_ = nullptr;
};
