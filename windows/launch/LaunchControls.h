// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QSpinBox>

#include <array>

// The launch window's controls as it lays them out: a column right of the picture, in designed
// coordinates that the form scales.
namespace curves::launch {

constexpr int kColumn = 664;
constexpr int kColumnWidth = 352;
constexpr int kMarkWidth = 118;
constexpr int kSliderTop = 40;
constexpr int kSliderHeight = 30;
constexpr int kHeightTop = 122;
constexpr int kAngleTop = 184;
constexpr int kTimeSpeedTop = 216;
constexpr int kExamplesTop = 248;
// Three rows of buttons, then a row left for check boxes of what the picture shows.
constexpr int kButtonsTop = 280;
constexpr int kChecksTop = 388;
// The flight's numbers, then the path's.
constexpr int kFlightReadoutsTop = 414;
constexpr int kPathReadoutsTop = 500;
constexpr int kReadoutStep = 20;

constexpr std::array<int, 3> kTimeSpeeds{1, 10, 100};

QFont readoutFont();
QLabel *addCaption(QWidget *client, const char *name, const QRect &place, const char *text);
// A line of numbers that changes as the body flies: a screen reader reads its text as it is.
QLabel *addReadout(QWidget *client, const char *name, int top);
QPushButton *addButton(QWidget *client, const char *name, const QRect &where, const QString &text);
// A white tick under the speed slider, where a cosmic speed lies.
QWidget *addMarkLine(QWidget *client, const char *name);
// The launch speed in km/s, in the Russian number format, taking a typed decimal point.
QDoubleSpinBox *addSpeedBox(QWidget *client);
// The same in tenths of km/s.
QSlider *addSpeedSlider(QWidget *client);
// The launch height in whole km; a typed fraction is rounded where it shows.
QSpinBox *addHeightBox(QWidget *client);
QSlider *addHeightSlider(QWidget *client);
// Degrees from the local horizontal, positive upward.
QSpinBox *addAngleBox(QWidget *client);
QComboBox *addTimeSpeedBox(QWidget *client);
// The real flights the window can set up, none chosen at first.
QComboBox *addExamplesBox(QWidget *client);
// The display's frame rate, within what a timer can keep.
double framesPerSecond(const QWidget *window);

} // namespace curves::launch
