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

// "Запуск спутника": a body launched horizontally at any speed from any height flies its true
// path round Earth, with the controls a lesson needs (launch, pause, step, start again, time
// speed) and the numbers of the flight and of its curve. Opened modally, destroyed when it
// closes; the model keeps the speed and height chosen for the next opening.
class TForm7 : public curves::platform::Form {
public:
    // Opens the reference window of a curve (numbered as the main window's reference menu
    // numbers them) modally over `owner`, and returns when it has closed.
    using ReferenceOpener = std::function<void(int referenceCurve, curves::platform::Form &owner)>;

    TForm7(curves::LaunchModel &model, ReferenceOpener openReference);

    void FormCreate() override;
    void SpinEdit1Change();
    void TrackBar1Change();
    void Button1Click();
    void Button2Click();
    void SpinEdit2Change();
    void ComboBox1Change();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Timer1Timer();
    void BitBtn1Click();

    // Seconds on screen per tick of Timer1: one frame of the display.
    double tickSeconds() const { return tickSeconds_; }
    // Ticks of a flight between two changes of its numbers.
    int ticksPerReadout() const;

    // What the picture shows; made before the view that shows it.
    curves::OrbitScene orbit;
    curves::AnimationView *const PaintBox1;
    QLabel *const Label1;
    QDoubleSpinBox *const SpinEdit1; // the launch speed, km/s
    QSlider *const TrackBar1;        // the same in tenths of km/s
    QWidget *const Bevel1;           // the first cosmic speed's place on the slider
    QWidget *const Bevel2;           // the second's
    QPushButton *const Button1;      // sets the first cosmic speed
    QPushButton *const Button2;      // sets the second
    QLabel *const Label2;
    QSpinBox *const SpinEdit2; // the launch height, km
    QLabel *const Label3;
    QComboBox *const ComboBox1; // the time speed
    QPushButton *const Button3; // "Пуск"
    QPushButton *const Button4; // "Пауза" / "Продолжить"
    QPushButton *const Button5; // "Шаг"
    QPushButton *const Button6; // "Сначала"
    QPushButton *const Button7; // "Справка о кривой"
    // The flight: time, height, speed, distance from Earth's centre.
    QLabel *const Label4;
    QLabel *const Label5;
    QLabel *const Label6;
    QLabel *const Label7;
    // The path: eccentricity, kind, period, perigee and apogee heights.
    QLabel *const Label8;
    QLabel *const Label9;
    QLabel *const Label10;
    QLabel *const Label11;
    QLabel *const Label12;
    // How the flight ended; hidden while it goes on.
    QLabel *const Label13;
    curves::platform::BitBtn *const BitBtn1;
    QTimer Timer1;
    // Seconds on screen from any fixed moment; a tick advances the flight by the time passed
    // since the last one. Tests put a clock of their own here.
    std::function<double()> screenClock;

private:
    // The controls, the picture and the path's numbers after the path changed.
    void showPath();
    // The picture, the flight's numbers and the buttons after the flight moved or changed.
    void showFlight();
    void showReadouts();
    // The picture and the buttons alone.
    void showBody();
    // The buttons and the ending's words, which change only with the flight's phase.
    void showPhase(curves::FlightPhase phase);
    void showSpeed();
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
};
