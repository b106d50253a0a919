#pragma once

#include <QImage>
#include <QPointF>

#include <functional>

namespace pictures {

struct Rgb {
    double r, g, b; // 0..1
};

struct Vec3 {
    double x, y, z;
};

// Colour of a body's surface at a point of the unit sphere (body coordinates).
using Surface = std::function<Rgb(const Vec3 &)>;

struct SphereLook {
    QPointF centre;
    double radius;
    double tilt;        // radians; turns the body's axis towards the viewer's upper left
    double spin;        // radians; which meridian faces the viewer
    Vec3 light;         // unit vector towards the Sun, viewer's frame (y up, z to viewer)
    double ambient;     // brightness of the night side
};

// Draws a lit, anti-aliased (4x4 supersampled) sphere over the picture.
void drawSphere(QImage &picture, const SphereLook &look, const Surface &surface);

// Soft blue halo around a planet, drawn before the planet itself.
void drawAtmosphere(QImage &picture, QPointF centre, double radius);

Surface earthSurface();
Surface moonSurface();

} // namespace pictures
