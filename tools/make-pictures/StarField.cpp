// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarField.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace pictures {

namespace {

// Scatters stars over a black picture, taking position, magnitude and tint for each from one
// seeded generator. The draws come in a fixed order, so adding, dropping or moving one changes the
// stars that follow. Magnitude then picks the shape: a small dot, a halo, or a halo with spikes.
QColor starTint(QRandomGenerator &random, int brightness)
{
    // Most stars are white; some lean blue, some yellow or red, as in a real sky.
    const int kind = random.bounded(10);
    if (kind < 2)
        return QColor(brightness * 8 / 10, brightness * 9 / 10, brightness);
    if (kind == 2)
        return QColor(brightness, brightness * 9 / 10, brightness * 7 / 10);
    if (kind == 3)
        return QColor(brightness, brightness * 8 / 10, brightness * 7 / 10);
    return QColor(brightness, brightness, brightness);
}

} // namespace

QImage starField(int width, int height, std::uint32_t seed, int perMegapixel)
{
    QImage sky(width, height, QImage::Format_RGB32);
    sky.fill(Qt::black);
    QRandomGenerator random(seed);
    // Widened before multiplying: 1008 x 632 at 4000 per megapixel is over 2.5 billion, too much
    // for an int. The division truncates, so a tiny picture may get no stars.
    const int count =
        static_cast<int>(static_cast<long long>(width) * height * perMegapixel / 1000000);
    QPainter painter(&sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = random.bounded(static_cast<double>(width));
        const double y = random.bounded(static_cast<double>(height));
        // Faint stars far outnumber bright ones.
        const double magnitude = std::pow(random.generateDouble(), 3.0);
        // Runs from 70 to 254. A draw of 0.5 cubes to 0.125 and gives 93; only draws above about
        // 0.82 pass the halo limit below, roughly 18 stars in 100.
        const int brightness = 70 + static_cast<int>(185 * magnitude);
        const QColor colour = starTint(random, brightness);
        if (magnitude > 0.55) {
            const double reach = 2.0 + 3.0 * magnitude;
            QRadialGradient halo(QPointF(x, y), reach);
            halo.setColorAt(0.0, colour);
            halo.setColorAt(0.25, QColor(colour.red(), colour.green(), colour.blue(), 150));
            // The same tint at zero alpha, so the halo fades into the sky without a visible rim.
            halo.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
            painter.setBrush(halo);
            painter.drawEllipse(QPointF(x, y), reach, reach);
            if (magnitude > 0.92) {
                // The brightest get four short diffraction spikes.
                painter.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 120), 0.8));
                painter.drawLine(QPointF(x - reach * 1.8, y), QPointF(x + reach * 1.8, y));
                painter.drawLine(QPointF(x, y - reach * 1.8), QPointF(x, y + reach * 1.8));
                // Without this the spikes' pen would outline the stars drawn after it.
                painter.setPen(Qt::NoPen);
            }
        } else {
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x, y), 0.55 + 0.5 * magnitude, 0.55 + 0.5 * magnitude);
        }
    }
    return sky;
}

} // namespace pictures
