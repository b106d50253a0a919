// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace curves::platform {

// A picture control. Natural: the picture at its own size from the control's top-left
// corner, clipped by the control. Stretched: scaled to fill the control exactly,
// filtered smoothly.
class Image : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Natural, Stretched };

    Image(Fit fit, QWidget *parent);

    void setPicture(QImage picture);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Fit fit_;
    QImage picture_;
};

} // namespace curves::platform
