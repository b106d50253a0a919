// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/Zoom.h"

#include <QImage>
#include <QWidget>

#include <future>

namespace curves::platform {

// A picture control. Natural: the picture at its own size from the control's top-left
// corner, clipped by the control. Stretched: scaled to fill the control exactly,
// filtered smoothly. At a zoom factor a natural picture is drawn that many times its size,
// filtered smoothly; a picture with a device pixel ratio (an @2x one) is drawn at its size
// divided by that ratio, so it is sharper where the factor is large.
class Image : public QWidget, public Zoomable {
    Q_OBJECT

public:
    enum class Fit { Natural, Stretched };

    Image(Fit fit, QWidget *parent);

    // `doubledJpeg`, if given, names a built-in JPEG of the same picture at twice the size
    // (Qt's @2x), decoded as the control is first told a factor above 1 and drawn from its first
    // paint then on.
    void setPicture(QImage picture, QString doubledJpeg = {});
    const QImage &picture() const { return picture_; }
    Fit fit() const { return fit_; }
    void zoomTo(double factor) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Starts decoding the doubled picture, if there is one to read and the factor is above 1.
    void decodeDoubled();

    Fit fit_;
    QImage picture_;
    QString doubledSource_;
    std::future<QImage> decoding_; // of the doubled picture, until the paint that takes it
    QImage doubled_;
    double factor_ = 1.0;
};

} // namespace curves::platform
