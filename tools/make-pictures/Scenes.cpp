// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scenes.h"

#include "Sphere.h"
#include "StarField.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pictures {

namespace {

// Builds each picture in layers: a star field or plain fill first, then whatever vector drawing
// the picture has, then a globe over it. Every Earth goes through drawEarth, so its light, turn
// and atmosphere stay alike wherever it appears; the Moon icon takes its own look from
// moonIconLook. Flight paths are computed as polar curves about Earth's centre and stroked with
// arrowheads before the globe covers the middle.
const Vec3 kSunUpperLeft{-0.55, 0.45, 0.70};

void drawEarth(QImage &picture, QPointF centre, double radius)
{
    // The globe is painted second, so it covers whatever the atmosphere put inside the disc; the
    // other order would lay the atmosphere over the surface.
    drawAtmosphere(picture, centre, radius);
    drawSphere(picture, {centre, radius, -0.41, 2.2, kSunUpperLeft, 0.07}, earthSurface());
}

QPointF spriteCentreOfPath(QPointF corner, QSize sprite)
{
    // A 40 x 30 sprite whose corner circles (300, 300) puts Earth at (320, 315).
    return corner + QPointF(sprite.width() / 2.0, sprite.height() / 2.0);
}

// A branch of a hyperbola with Earth at its focus: r = p / (1 + e cos(theta)), the
// closest approach `nearest` pixels away in direction `towards` (radians, y up).
QPainterPath flight(QPointF focus, double nearest, double e, double towards, double reach)
{
    // At theta = 0 the divisor is 1 + e, so this p makes r exactly `nearest` there.
    const double p = nearest * (1.0 + e);
    // The divisor reaches zero at this angle, the direction of an asymptote; for e = 1.15 it is
    // about 150 degrees. Needs e above 1, since acos has no value for an argument below -1.
    const double limit = std::acos(-1.0 / e);
    QPainterPath path;
    bool started = false;
    for (int i = 0; i <= 600; ++i) {
        const double theta = -limit + 2.0 * limit * i / 600.0;
        const double r = p / (1.0 + e * std::cos(theta));
        // Near both ends r grows without bound, and rounding may turn it negative. As r grows with
        // the distance of theta from 0, only samples at the ends are dropped and the path has no
        // gap.
        if (r > reach || r < 0)
            continue;
        // The sine is subtracted because pixel rows grow downwards.
        const QPointF at =
            focus + QPointF(r * std::cos(theta + towards), -r * std::sin(theta + towards));
        if (!started)
            path.moveTo(at);
        else
            path.lineTo(at);
        started = true;
    }
    return path;
}

void drawArrowHead(QPainter &painter, const QPainterPath &path, double where, const QColor &colour,
                   double size)
{
    const QPointF tip = path.pointAtPercent(where);
    // Qt measures path angles counter-clockwise, so the sign is turned for coordinates with y
    // down.
    const double angle = -path.angleAtPercent(where) * M_PI / 180.0;
    const QPointF back(std::cos(angle) * size, std::sin(angle) * size);
    // Half the length to either side makes the head as wide as it is long.
    const QPointF side(-back.y() * 0.5, back.x() * 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({tip, tip - back + side, tip - back - side}));
}

void drawAxis(QPainter &painter, QPointF from, QPointF to, const QString &name, QPointF labelAt)
{
    const QColor axisColour(200, 205, 220);
    painter.setPen(QPen(axisColour, 1.3));
    painter.drawLine(from, to);
    QPainterPath line(from);
    line.lineTo(to);
    drawArrowHead(painter, line, 1.0, axisColour, 9);
    // drawArrowHead leaves the painter without a pen, and text needs one.
    painter.setPen(axisColour);
    painter.drawText(labelAt, name);
}

} // namespace

QImage demonstrationScene(QSize sprite)
{
    QImage sky = starField(600, 600, 2024, 1100);
    drawEarth(sky, spriteCentreOfPath(QPointF(300, 300), sprite), 56);
    return sky;
}

QImage transformationScene(QSize sprite)
{
    QImage sky = starField(1008, 632, 1961, 1100);
    drawEarth(sky, spriteCentreOfPath(QPointF(480, 280), sprite), 66);
    return sky;
}

QImage mainScene(int scale)
{
    // The same stars at every scale, enlarged; the drawing over them is drawn at the scale.
    QImage sky = starField(387, 507, 1957, 1400);
    if (scale != 1)
        sky = sky.scaled(sky.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF earth(150, 212);
    {
        // The painter lives only in this block, so it is closed before drawEarth works on the same
        // image.
        QPainter painter(&sky);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        QFont font("Liberation Serif", 17);
        font.setItalic(true);
        painter.setFont(font);
        drawAxis(painter, QPointF(8, earth.y()), QPointF(328, earth.y()), "x",
                 QPointF(318, earth.y() + 20));
        drawAxis(painter, QPointF(earth.x(), 395), QPointF(earth.x(), 8), "y",
                 QPointF(earth.x() + 9, 20));
        for (int tick = -3; tick <= 5; ++tick) {
            if (tick == 0)
                continue;
            painter.setPen(QPen(QColor(200, 205, 220), 1.0));
            // Ticks stand 40 pixels apart: tick 2 is at x = 230 on one axis and y = 132 on the
            // other.
            const double x = earth.x() + tick * 40, y = earth.y() - tick * 40;
            painter.drawLine(QPointF(x, earth.y() - 3), QPointF(x, earth.y() + 3));
            painter.drawLine(QPointF(earth.x() - 3, y), QPointF(earth.x() + 3, y));
        }
        // A fan of hyperbolic flights, the faster (more eccentric) passing farther and
        // turning less; each goes round Earth on its left.
        const struct {
            double eccentricity, nearest;
            QColor colour;
        } flights[] = {{1.15, 46, QColor(255, 70, 60)}, {1.4, 56, QColor(255, 150, 40)},
                       {1.8, 67, QColor(250, 230, 60)}, {2.4, 79, QColor(90, 230, 90)},
                       {3.3, 92, QColor(60, 210, 255)}, {4.8, 106, QColor(200, 120, 255)}};
        for (const auto &f : flights) {
            // Turning by pi puts the closest point left of Earth, for the first flight at (104,
            // 212). The path runs from the upper right round to the lower right.
            const QPainterPath path = flight(earth, f.nearest, f.eccentricity, M_PI, 560);
            QColor glow = f.colour;
            glow.setAlpha(70);
            // The previous arrowhead left its brush set, which would fill this open path.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(glow, 5.0, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(path);
            painter.setPen(QPen(f.colour, 1.8, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(path);
            // The closest point is halfway along the path, so 0.62 puts the arrow on the lower,
            // departing leg.
            drawArrowHead(painter, path, 0.62, f.colour, 10);
        }
    }
    // The painter's scaling no longer applies here, so centre and radius are multiplied by hand:
    // at scale 2 they are (300, 424) and 60.
    drawEarth(sky, earth * scale, 30 * scale);
    return sky;
}

SphereLook moonIconLook(int side)
{
    // A radius of 0.45 leaves a twentieth of the side free at each edge.
    return {QPointF(side / 2.0, side / 2.0), side * 0.45, 0.0, 0.3, Vec3{-0.45, 0.40, 0.80}, 0.10};
}

QImage moonIcon(int side, const QColor &background)
{
    QImage icon(side, side,
                background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    icon.fill(background);
    drawSphere(icon, moonIconLook(side), moonSurface());
    return icon;
}

QImage launchEarth(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // For a side of 500 the radius is 200, which leaves 50 pixels round the globe for the halo.
    drawEarth(picture, QPointF(side / 2.0, side / 2.0), kLaunchEarthShare * side / 2.0);
    return picture;
}

QImage launchSky(int side)
{
    // Fewer stars than the other skies: the orbits and their words go over it.
    return starField(side, side, 1957, 500);
}

} // namespace pictures
