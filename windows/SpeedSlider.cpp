// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedSlider.h"

#include <QApplication>

// Makes the slider a child of client, which deletes it, and leaves its value, place and signals to
// the caller.
QSlider *newSpeedSlider(QWidget *client, int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal, client);
    slider->setObjectName(QStringLiteral("TrackBar1"));
    slider->setAccessibleName(QStringLiteral("Начальная скорость"));
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = slider->palette();
    // The slider has inherited its parent's colours by now, so the background is taken from the
    // application.
    palette.setColor(QPalette::Window, QApplication::palette(slider).color(QPalette::Window));
    slider->setPalette(palette);
    slider->setAutoFillBackground(true);
    return slider;
}
