// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

// The slider two windows give the initial speed on, named "TrackBar1" and "Начальная скорость":
// horizontal, in steps of one and pages of ten with a tick mark every ten, reached by Tab as by
// the mouse, and on the desktop's own colour so its tick marks show on a black window.
QSlider *newSpeedSlider(QWidget *client, int minimum, int maximum);
