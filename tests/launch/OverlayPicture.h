// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KmView.h"

#include <QColor>
#include <QImage>
#include <QPointF>

// A white picture the overlays are painted on in the tests, and the looks into it.
namespace overlaytest {

inline QImage whitePicture(int size = 800)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Whether some pixel within `reach` of `at` is close to `ink` (antialiased edges allowed).
inline bool inkNear(const QImage &image, QPointF at, QRgb ink, int reach = 2)
{
    const QColor wanted = QColor::fromRgb(ink);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor got = image.pixelColor(p);
            if (std::abs(got.red() - wanted.red()) + std::abs(got.green() - wanted.green()) +
                    std::abs(got.blue() - wanted.blue()) <
                60)
                return true;
        }
    return false;
}

} // namespace overlaytest
