// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Image.h"

#include "BuiltInPicture.h"
#include "platform/application/Guard.h"

#include <QPainter>
#include <QTimer>

#include <utility>

namespace curves::platform {

Image::Image(Fit fit, QWidget *parent) : QWidget(parent), fit_(fit) {}

void Image::setPicture(QImage picture, QString doubledJpeg)
{
    picture_ = std::move(picture);
    doubledSource_ = std::move(doubledJpeg);
    doubled_ = QImage();
    update();
}

void Image::zoomTo(double factor)
{
    factor_ = factor;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    // The larger picture is read once this paint is on screen, so that a window zoomed in
    // comes out as fast as one at factor 1, and then shown. Tried once: a failure keeps the
    // picture scaled smoothly.
    if (factor_ > 1.0 && doubled_.isNull() && !doubledSource_.isEmpty()) {
        QTimer::singleShot(0, this, [this, source = std::exchange(doubledSource_, QString())] {
            guarded(window(), [this, &source] { doubled_ = curves::builtInPicture(source); });
            update();
        });
    }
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
