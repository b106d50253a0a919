// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <QPainter>

namespace curves::platform {

Image::Image(Fit fit, QWidget *parent) : QWidget(parent), fit_(fit) {}

void Image::setPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void Image::zoomTo(double factor)
{
    factor_ = factor;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Filtered, so that a picture stretched by an uneven factor keeps its thin strokes.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit_ == Fit::Stretched) {
        painter.drawImage(rect(), picture_);
    } else {
        painter.scale(factor_, factor_);
        painter.drawImage(0, 0, picture_);
    }
}

} // namespace curves::platform
