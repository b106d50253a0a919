// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Image.h"

#include "BuiltInPicture.h"
#include "platform/application/Guard.h"

#include <QPainter>

#include <utility>

namespace curves::platform {

Image::Image(Fit fit, QWidget *parent) : QWidget(parent), fit_(fit) {}

void Image::setPicture(QImage picture, QString doubledJpeg)
{
    picture_ = std::move(picture);
    doubledSource_ = std::move(doubledJpeg);
    decoding_ = {};
    doubled_ = QImage();
    decodeDoubled();
    update();
}

void Image::decodeDoubled()
{
    // Decoded while the window is being shown, ready for its first paint at a factor above 1.
    // Tried once: a failure keeps the picture scaled smoothly.
    if (factor_ > 1.0 && !doubledSource_.isEmpty())
        decoding_ = std::async(std::launch::async, &curves::builtInPicture,
                               std::exchange(doubledSource_, QString()));
}

void Image::zoomTo(double factor)
{
    factor_ = factor;
    decodeDoubled();
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    // Waited for, so that the window comes out finished in one frame rather than blurred and
    // then sharpened.
    if (decoding_.valid())
        guarded(window(), [this] { doubled_ = decoding_.get(); });
    QPainter painter(this);
    // Filtered, so that a picture stretched by an uneven factor keeps its thin strokes.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool sharper = factor_ > 1.0 && !doubled_.isNull();
    const QImage &shown = sharper ? doubled_ : picture_;
    if (fit_ == Fit::Stretched) {
        painter.drawImage(rect(), shown);
    } else {
        painter.scale(sharper ? factor_ / 2 : factor_, sharper ? factor_ / 2 : factor_);
        painter.drawImage(0, 0, shown);
    }
}

} // namespace curves::platform
