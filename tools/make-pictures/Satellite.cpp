// SPDX-License-Identifier: GPL-3.0-or-later
#include "Satellite.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

// Makes the satellite in two steps. It is first painted with smooth edges on a transparent image,
// then copied pixel by pixel into an opaque one, where partial coverage has to become either the
// key colour or a solid colour. drawPanel serves both solar panels.
constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Below this coverage a pixel counts as empty space and takes the key colour.
constexpr int kMinAlpha = 48;
// Stands for the background behind partly covered edge pixels.
const QColor kSpace(6, 8, 18);

// Leaves its own pen and brush in the painter, so the caller sets new ones afterwards.
void drawPanel(QPainter &painter, const QRectF &panel)
{
    QLinearGradient cells(panel.topLeft(), panel.bottomRight());
    cells.setColorAt(0.0, QColor(70, 110, 210));
    cells.setColorAt(1.0, QColor(20, 40, 120));
    painter.setPen(QPen(QColor(170, 175, 190), 0.9));
    painter.setBrush(cells);
    painter.drawRect(panel);
    painter.setPen(QPen(QColor(140, 170, 235, 180), 0.6));
    // Two upright lines here and one level line below divide the panel into 3 by 2 cells.
    for (int i = 1; i < 3; ++i) {
        const double x = panel.left() + panel.width() * i / 3.0;
        painter.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
    }
    const double y = panel.center().y();
    painter.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
}

} // namespace

QImage satelliteSprite()
{
    QImage drawn(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    drawn.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before the pixels are read back.
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        // Struts that carry the panels.
        painter.setPen(QPen(QColor(190, 190, 200), 1.4));
        // Drawn first so that the panels and the body cover the strut ends.
        painter.drawLine(QPointF(12, 16), QPointF(16, 16));
        painter.drawLine(QPointF(24, 16), QPointF(28, 16));
        drawPanel(painter, QRectF(2.5, 11.5, 10, 9));
        drawPanel(painter, QRectF(27.5, 11.5, 10, 9));
        // Dish antenna on a short mast.
        painter.setPen(QPen(QColor(200, 200, 210), 1.2));
        painter.drawLine(QPointF(20, 9), QPointF(20, 5.5));
        painter.setBrush(QColor(225, 225, 230));
        painter.setPen(QPen(QColor(150, 150, 160), 0.8));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock; this is
        // the lower half of the ellipse, a bowl open to the top.
        painter.drawChord(QRectF(15.5, 2.5, 9, 6), 180 * 16, 180 * 16);
        // Body wrapped in gold foil, lit from the upper left.
        QLinearGradient foil(QPointF(16, 9), QPointF(24, 24));
        foil.setColorAt(0.0, QColor(255, 228, 130));
        foil.setColorAt(0.5, QColor(215, 165, 50));
        foil.setColorAt(1.0, QColor(130, 90, 25));
        painter.setPen(QPen(QColor(110, 80, 30), 0.9));
        painter.setBrush(foil);
        painter.drawRoundedRect(QRectF(15.5, 9.5, 9, 14), 1.5, 1.5);
        painter.setPen(QPen(QColor(255, 245, 200, 160), 0.7));
        painter.drawLine(QPointF(17, 13), QPointF(23, 13));
        painter.drawLine(QPointF(17, 17), QPointF(23, 17));
        // Engine nozzle below.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 120, 130));
        painter.drawPolygon(
            QPolygonF({QPointF(18, 23.5), QPointF(22, 23.5), QPointF(23, 27), QPointF(17, 27)}));
    }
    QImage sprite(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c.alpha() < kMinAlpha) {
                // Pixel (1, 1) ends up here, as nothing is painted near that corner.
                sprite.setPixelColor(x, y, kSpriteKey);
                continue;
            }
            // pixelColor gives the colour without its alpha factor, so it is weighted here: red
            // 215 at 0.6 over 6 becomes 131.
            const double a = c.alphaF();
            auto over = [a](int front, int back) {
                return static_cast<int>(std::lround(front * a + back * (1.0 - a)));
            };
            QColor solid(over(c.red(), kSpace.red()), over(c.green(), kSpace.green()),
                         over(c.blue(), kSpace.blue()));
            // A blend that happens to hit the key colour is darkened slightly, or it would be left
            // out as background.
            if (solid == kSpriteKey)
                solid = solid.darker(110);
            sprite.setPixelColor(x, y, solid);
        }
    }
    return sprite;
}

} // namespace pictures
