// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>

#include <functional>
#include <vector>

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
    double tilt;    // radians; turns the body's axis towards the viewer's upper left
    double spin;    // radians; which meridian faces the viewer
    Vec3 light;     // unit vector towards the Sun, viewer's frame (y up, z to viewer)
    double ambient; // brightness of the night side
};

// Draws a lit, anti-aliased (4x4 supersampled) sphere over the picture, whose pixels may
// be transparent.
void drawSphere(QImage &picture, const SphereLook &look, const Surface &surface);

// Soft blue halo around a planet, drawn before the planet itself.
void drawAtmosphere(QImage &picture, QPointF centre, double radius);

Surface earthSurface();
Surface moonSurface();

double dot(const Vec3 &a, const Vec3 &b);

// The turn drawSphere gives a body, from the viewer's frame to the body's, and back.
Vec3 bodyFromView(const Vec3 &view, double tilt, double spin);
Vec3 viewFromBody(const Vec3 &body, double tilt, double spin);

struct Crater {
    Vec3 at;     // towards the crater's middle, body coordinates (about unit length)
    double size; // angular radius, radians
};

// The Moon's few large craters, the ones that still read at 32 pixels.
std::vector<Crater> moonCraters();

} // namespace pictures
