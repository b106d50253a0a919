// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoonIconSvg.h"

#include "Scenes.h"
#include "Sphere.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// Writes the Moon icon as SVG text. moonIconSvg takes one SphereLook from moonIconLook and hands
// it to three helpers, which turn it into a gradient, crater ellipses and sea dots, so that all of
// them fit the same disc. The lit disc is painted first, the blurred seas over it and the sharp
// craters last, the latter two clipped to the disc. On the sphere y points up and in SVG down, so
// the helpers flip its sign when they place something.
constexpr int kSide = 256;
// lightGradient shades a plain surface of this value, and seas measures darkness as the distance
// below it, so both have to use the same number.
constexpr double kAlbedo = 0.70; // the Moon surface's mean shade

QString number(double v)
{
    return QString::number(v, 'f', 1);
}

// Green and blue stay a little below red, which gives a warm grey: a shade of 0.5 becomes #807d78.
// The clamp keeps a channel within two hex digits.
QString grey(double shade)
{
    auto channel = [](double v) {
        return static_cast<int>(std::lround(255.0 * std::clamp(v, 0.0, 1.0)));
    };
    return QStringLiteral("#%1%2%3")
        .arg(channel(shade), 2, 16, QLatin1Char('0'))
        .arg(channel(shade * 0.98), 2, 16, QLatin1Char('0'))
        .arg(channel(shade * 0.94), 2, 16, QLatin1Char('0'));
}

// The vector must not be zero, since its length is the divisor.
Vec3 unit(const Vec3 &v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// The light as a radial gradient from the point under the Sun to the far limb, sampled on
// that line with drawSphere's shading; other lines across the disc follow it closely.
QString lightGradient(const SphereLook &look)
{
    const Vec3 light = unit(look.light);
    const double sunX = look.centre.x() + light.x * look.radius,
                 sunY = look.centre.y() - light.y * look.radius;
    // The bright point's distance from the centre as a share of the radius; the far limb is thus
    // radius * (1 + away) from it. For the icon, away is about 0.60 and reach 184.5 with a radius
    // of 115.2. The light must not point straight along z, because away is a divisor below.
    const double away = std::hypot(light.x, light.y);
    const double reach = look.radius * (1.0 + away);
    QString stops;
    constexpr int kStops = 16;
    for (int k = 0; k <= kStops; ++k) {
        // The last sample is held just inside the limb. The max() under the root below still
        // guards against a tiny negative value from rounding.
        const double d = std::min(reach * k / kStops, reach - 1e-6);
        const double ux = (sunX - light.x / away * d - look.centre.x()) / look.radius;
        const double uy = -(sunY + light.y / away * d - look.centre.y()) / look.radius;
        const Vec3 normal{ux, uy, std::sqrt(std::max(0.0, 1.0 - ux * ux - uy * uy))};
        // Surfaces turned from the light get zero here and keep the ambient part alone. The power
        // of 0.8 lifts the middle tones: 0.5 becomes 0.574.
        const double lambert = std::max(0.0, dot(normal, look.light));
        const double shade =
            kAlbedo * (look.ambient + (1.0 - look.ambient) * std::pow(lambert, 0.8));
        // Four decimals hold the steps of 1/16 = 0.0625 exactly.
        stops += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                     .arg(QString::number(static_cast<double>(k) / kStops, 'f', 4), grey(shade));
    }
    return QStringLiteral("    <radialGradient id=\"light\" gradientUnits=\"userSpaceOnUse\" "
                          "cx=\"%1\" cy=\"%2\" "
                          "r=\"%3\">\n%4    </radialGradient>\n")
        .arg(number(sunX), number(sunY), number(reach), stops);
}

// Each crater facing the viewer: a darker floor and a lighter rim, foreshortened towards
// the limb like the drawn ones.
QString craters(const SphereLook &look)
{
    QString out;
    for (const Crater &crater : moonCraters()) {
        // From here on z points at the viewer, so the test below drops craters on the far side and
        // those so near the limb that they would shrink to a line.
        const Vec3 at = viewFromBody(unit(crater.at), look.tilt, look.spin);
        if (at.z <= 0.05)
            continue;
        const double x = look.centre.x() + at.x * look.radius,
                     y = look.centre.y() - at.y * look.radius;
        // The size is an angle seen from the Moon's centre; its sine times the radius is the
        // half-width on the disc.
        const double across = look.radius * std::sin(crater.size);
        // The ellipse is narrowed along its own x axis by at.z, so that axis is turned to point
        // away from the disc's centre. At z = 0.5 a crater is half as wide as it is long.
        const double degrees = std::atan2(-at.y, at.x) * 180.0 / M_PI;
        out +=
            QStringLiteral(
                "    <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" transform=\"rotate(%5 %1 "
                "%2)\" "
                "fill=\"#000000\" fill-opacity=\"0.22\" stroke=\"#ffffff\" stroke-opacity=\"0.16\" "
                "stroke-width=\"%6\"/>\n")
                .arg(number(x), number(y), number(across * at.z * 0.8), number(across * 0.8),
                     number(degrees), number(across * 0.3));
    }
    return out;
}

// The dark seas: the drawn surface sampled on a coarse grid, its darker cells as dots that a
// blur joins into soft patches.
QString seas(const SphereLook &look)
{
    const Surface surface = moonSurface();
    constexpr int kCells = 28;
    const double cell = 2.0 * look.radius / kCells;
    QString out;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const double ux = -1.0 + (column + 0.5) * 2.0 / kCells,
                         uy = 1.0 - (row + 0.5) * 2.0 / kCells;
            // Whole dots only, so that renderers without clipping keep the disc round too.
            if (std::hypot(ux, uy) * look.radius + cell * 0.75 > look.radius)
                continue;
            // The test above keeps the dot's centre within about 0.946 of the radius, so the root
            // is of a positive number.
            const Vec3 normal{ux, uy, std::sqrt(1.0 - ux * ux - uy * uy)};
            const double darker = kAlbedo - surface(bodyFromView(normal, look.tilt, look.spin)).r;
            if (darker <= 0.04)
                continue;
            // Opacity grows with darkness: a cell 0.2 below the mean gets 0.50, and from 0.4 on it
            // is full.
            out +=
                QStringLiteral("      <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill-opacity=\"%4\"/>\n")
                    .arg(number(look.centre.x() + ux * look.radius),
                         number(look.centre.y() - uy * look.radius), number(cell * 0.75),
                         QString::number(std::min(1.0, darker * 2.5), 'f', 2));
        }
    }
    return out;
}

} // namespace

QByteArray moonIconSvg()
{
    const SphereLook look = moonIconLook(kSide);
    const QString disc =
        QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"")
            .arg(number(look.centre.x()), number(look.centre.y()), number(look.radius));
    // The strings go in with a single arg() call, which fills the places in one pass and does not
    // search inserted text for further ones. The blur of radius / 28, about 4.1, is half a cell of
    // the grid in seas, so it should follow kCells.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "  <defs>\n%2"
                          "    <clipPath id=\"disc\"><circle %3/></clipPath>\n"
                          "    <filter id=\"soft\"><feGaussianBlur stdDeviation=\"%5\"/></filter>\n"
                          "  </defs>\n"
                          "  <circle %3 fill=\"url(#light)\"/>\n"
                          "  <g clip-path=\"url(#disc)\">\n"
                          "    <g filter=\"url(#soft)\" fill=\"#000000\">\n%6    </g>\n"
                          "%4  </g>\n"
                          "</svg>\n")
        .arg(QString::number(kSide), lightGradient(look), disc, craters(look),
             number(look.radius / 28.0), seas(look))
        .toUtf8();
}

} // namespace pictures
