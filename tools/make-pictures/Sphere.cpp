// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sphere.h"

#include "Noise.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// Renders a lit ball by working back from the picture: drawSphere lifts each sample inside the
// disc onto the unit sphere, turns it into the body's frame with bodyFromView and asks the surface
// function for the colour there. Shading uses the unturned normal, so spinning a body moves its
// features but not its day side. earthSurface and moonSurface return functions that hold their own
// copies of the noise and craters, and so outlive the call that made them. Colours stay fractions
// until a pixel is written.
double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Gives 0 up to a, 1 from b on, and an S-curve between that is flat at both ends; a and b must
// differ. For 0.40, 0.60 and v = 0.45, t is 0.25 and the result about 0.16.
double smoothstep(double a, double b, double v)
{
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3.0 - 2.0 * t);
}

Rgb mixRgb(const Rgb &a, const Rgb &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Positive angles turn y towards z here, z towards x in rotateY and x towards y in rotateZ.
Vec3 rotateX(const Vec3 &v, double a)
{
    return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}

Vec3 rotateY(const Vec3 &v, double a)
{
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}

Vec3 rotateZ(const Vec3 &v, double a)
{
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

} // namespace

double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Tilt the axis, lean the pole a little towards the viewer, then spin.
Vec3 bodyFromView(const Vec3 &view, double tilt, double spin)
{
    // Spin comes last, about the body's own y axis, so it changes the meridian in view without
    // moving the poles on the disc.
    return rotateY(rotateX(rotateZ(view, tilt), 0.35), spin);
}

Vec3 viewFromBody(const Vec3 &body, double tilt, double spin)
{
    // Undoes bodyFromView by taking the opposite turns in reverse order; the 0.35 must be the same
    // in both.
    return rotateZ(rotateX(rotateY(body, -spin), -0.35), -tilt);
}

std::vector<Crater> moonCraters()
{
    // The directions are rounded, so their lengths are only near 1 and moonSurface divides by
    // them. At spin 0 all the centres are on the viewer's side.
    return {{{0.30, 0.55, 0.78}, 0.20},  {{-0.45, -0.30, 0.84}, 0.16}, {{0.55, -0.45, 0.70}, 0.13},
            {{-0.10, 0.05, 0.99}, 0.10}, {{-0.60, 0.50, 0.62}, 0.12},  {{0.20, -0.80, 0.56}, 0.09}};
}

void drawSphere(QImage &picture, const SphereLook &look, const Surface &surface)
{
    constexpr int kSamples = 4;
    const int x0 = std::max(0, static_cast<int>(std::floor(look.centre.x() - look.radius)) - 1);
    const int x1 = std::min(picture.width() - 1,
                            static_cast<int>(std::ceil(look.centre.x() + look.radius)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(look.centre.y() - look.radius)) - 1);
    const int y1 = std::min(picture.height() - 1,
                            static_cast<int>(std::ceil(look.centre.y() + look.radius)) + 1);
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            Rgb sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middles of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel. The radius must not be zero; uy is negated because picture
                    // rows run downwards.
                    const double ux = (px + (sx + 0.5) / kSamples - look.centre.x()) / look.radius;
                    const double uy = -(py + (sy + 0.5) / kSamples - look.centre.y()) / look.radius;
                    const double rr = ux * ux + uy * uy;
                    if (rr > 1.0)
                        continue;
                    const Vec3 normal{ux, uy, std::sqrt(1.0 - rr)};
                    const Vec3 body = bodyFromView(normal, look.tilt, look.spin);
                    const Rgb albedo = surface(body);
                    // Clamped at 0 for the night side, since pow of a negative number to 0.8 is
                    // not a number. The power lifts half light: 0.5 becomes about 0.57.
                    const double lambert = std::max(0.0, dot(normal, look.light));
                    const double light =
                        look.ambient + (1.0 - look.ambient) * std::pow(lambert, 0.8);
                    // A thin brighter rim where the lit limb meets the atmosphere.
                    const double rim = std::pow(1.0 - normal.z, 3.0) * lambert * 0.5;
                    // Clamped per sample, because the rim can push a bright spot above 1 and would
                    // skew the pixel's average.
                    sum.r += clamp01(albedo.r * light + rim * 0.35);
                    sum.g += clamp01(albedo.g * light + rim * 0.55);
                    sum.b += clamp01(albedo.b * light + rim * 0.9);
                    ++covered;
                }
            }
            if (covered == 0)
                continue;
            // The sphere over what is there, transparent pixels included: on an opaque
            // picture `alpha` is exactly 1 and this is a plain blend.
            const double coverage = static_cast<double>(covered) / (kSamples * kSamples);
            // The sums cover only samples that hit the sphere, so dividing by `covered` gives the
            // ball's own colour. With 8 of 16 hit in white, opaque black becomes 128 grey, while a
            // transparent pixel becomes full white at half alpha.
            const QColor under = picture.pixelColor(px, py);
            const double underAlpha = under.alphaF();
            const double alpha = coverage + underAlpha * (1.0 - coverage);
            auto channel = [&](double mean, double back) {
                return static_cast<int>(std::lround(
                    255.0 *
                    ((mean / covered * coverage + back * underAlpha * (1.0 - coverage)) / alpha)));
            };
            picture.setPixelColor(px, py,
                                  QColor(channel(sum.r, under.redF()),
                                         channel(sum.g, under.greenF()),
                                         channel(sum.b, under.blueF()),
                                         static_cast<int>(std::lround(255.0 * alpha))));
        }
    }
}

void drawAtmosphere(QImage &picture, QPointF centre, double radius)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(centre, radius * 1.22);
    // Stops are fractions of the glow's radius, 1.22 times the planet's, so this is the planet's
    // limb. The glow peaks just inside it, at 0.97 of the planet's radius, leaving no dark gap at
    // the edge.
    const double edge = 1.0 / 1.22;
    glow.setColorAt(0.0, QColor(60, 120, 255, 0));
    glow.setColorAt(edge * 0.97, QColor(90, 150, 255, 150));
    glow.setColorAt(edge * 1.04, QColor(70, 130, 255, 70));
    glow.setColorAt(1.0, QColor(40, 80, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 1.22, radius * 1.22);
}

Surface earthSurface()
{
    const Noise land(1957), detail(1961), clouds(1969);
    return [=](const Vec3 &p) {
        const double height = land.fractal(p.x * 1.6 + 3, p.y * 1.6, p.z * 1.6, 5);
        // This is the sine of the latitude, so the ice limits 0.80 and 0.86 lie near 53 and 59
        // degrees.
        const double latitude = std::abs(p.y);
        const Rgb deepSea{0.02, 0.10, 0.36}, shelf{0.06, 0.30, 0.62};
        const Rgb forest{0.13, 0.38, 0.12}, steppe{0.52, 0.50, 0.24}, desert{0.74, 0.62, 0.40};
        const Rgb ice{0.93, 0.95, 0.98};
        Rgb colour;
        if (height < 0.49) {
            colour = mixRgb(deepSea, shelf, smoothstep(0.38, 0.49, height));
        } else {
            const double dryness = detail.fractal(p.x * 3.0, p.y * 3.0, p.z * 3.0, 4);
            colour = mixRgb(forest, steppe, smoothstep(0.40, 0.55, dryness));
            // Desert needs both dryness above 0.56 and a low latitude; it fades out between 0.3
            // and 0.6.
            colour =
                mixRgb(colour, desert,
                       smoothstep(0.56, 0.66, dryness) * (1.0 - smoothstep(0.3, 0.6, latitude)));
        }
        colour = mixRgb(colour, ice, smoothstep(0.80, 0.86, latitude + 0.06 * (height - 0.5)));
        // The larger factor on y squeezes the clouds into bands along the parallels. They go on
        // last, over ice too, and at 0.8 at most let the ground show through.
        const double cover = clouds.fractal(p.x * 2.6, p.y * 5.0, p.z * 2.6, 5);
        return mixRgb(colour, Rgb{1.0, 1.0, 1.0}, 0.8 * smoothstep(0.58, 0.72, cover));
    };
}

Surface moonSurface()
{
    const Noise maria(1959), grain(1966);
    const std::vector<Crater> craters = moonCraters();
    return [=](const Vec3 &p) {
        const double sea =
            smoothstep(0.50, 0.60, maria.fractal(p.x * 1.8, p.y * 1.8, p.z * 1.8, 4));
        double shade =
            0.78 - 0.30 * sea + 0.10 * (grain.fractal(p.x * 8, p.y * 8, p.z * 8, 3) - 0.5);
        for (const Crater &c : craters) {
            const double len = std::sqrt(dot(c.at, c.at));
            // Rounding can carry the cosine just past 1, where acos has no value, hence the clamp.
            const double angle = std::acos(std::clamp(dot(p, c.at) / len, -1.0, 1.0));
            const double d = angle / c.size;
            // d is 1 at the crater's nominal edge. The floor is darkest in the middle, by 0.22,
            // and by 0.11 at d = 0.4; the bright rim peaks at 0.95 and is gone at 1.15.
            if (d < 0.8)
                shade -= 0.22 * (1.0 - d / 0.8);
            else if (d < 1.15)
                shade += 0.12 * (1.0 - std::abs(d - 0.95) / 0.2);
        }
        shade = clamp01(shade);
        return Rgb{shade, shade * 0.98, shade * 0.94};
    };
}

} // namespace pictures
