// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

// What the animation window tests share: a working folder holding copies of the program's
// run-time pictures, and reading the satellite and the background back from a sprite scene.

// A fresh temporary folder with "фон2.bmp", "фон3.bmp" and "спутник2.bmp", made the working
// directory while it lives.
class RunTimeFolder {
public:
    RunTimeFolder();
    ~RunTimeFolder();

    QString path(const QString &name) const;
    void remove(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QString previous_;
    QTemporaryDir folder_;
};

// Shows the window as its modal showing would and waits until it is on screen.
void showOnScreen(curves::platform::Form &window);

// The satellite as the layer holds it: key-coloured pixels transparent (read from the
// working folder's "спутник2.bmp").
QImage keyedSprite();

// An opaque background picture from the working folder.
QImage backgroundPicture(const QString &name);

// Whether every non-key pixel of the satellite stands at `at` on the layer, as far as the
// layer reaches.
bool spriteAt(const QImage &layer, QPoint at);

// Whether the layer holds `background`'s pixels over the sprite-sized rectangle at `at`
// (outside the background: nothing drawn), leaving out where the satellite now stands.
bool backgroundAt(const QImage &layer, const QImage &background, QPoint at, QPoint satellite);

// The same for a patch saved at `savedAt` and drawn back at `drawnAt`.
bool patchAt(const QImage &layer, const QImage &background, QPoint savedAt, QPoint drawnAt,
             QPoint satellite);

// Whether the layer holds `background` from (0, 0), nothing beyond it, and one satellite,
// at `at`, over all that.
bool onlySatelliteAt(const QImage &layer, const QImage &background, QPoint at);

// Whether nothing at all is drawn on the layer.
bool blank(const QImage &layer);
