// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeometryOverlay.h"
#include "Inks.h"
#include "OverlayPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace curves;
using namespace curves::overlays;

namespace {

constexpr double kLaunchRadius = kEarthRadiusKm + 300.0;

// The semi-major axis from the vis-viva law, apart from the model: 1/a = 2/r − v²/GM.
double visVivaAxis(double v)
{
    return 1.0 / (2.0 / kLaunchRadius - v * v / kEarthGmKm3PerS2);
}

struct Mark {
    const char *what;
    double speed;
    // Where the mark lies, km, from the launch radius r and the vis-viva axis a (negative for
    // a hyperbola, unused for the parabola).
    Vector2 (*at)(double r, double a);
    QRgb ink;
};

// The faint other branch: the curve's ink at 40 % over white.
constexpr QRgb kFaintCurve = qRgb(165, 177, 221);

// A horizontal launch at v ≥ v₁ from (0, r) has its perigee there, so the axis is x = 0. The
// ellipse: e = 1 − r/a, its centre at r − a, F₂ twice as far, a directrix at a/e from the centre
// (looked at off the axis). The hyperbola: c = r + |a|, F₂ at 2c, the other branch's vertex at
// r + 2|a|. The parabola: p = 2r, its directrix at y = 2r.
const Mark kMarks[] = {
    {"F1 at Earth's centre", 8.5,
     [](double, double) {
         return Vector2{0, 0};
     },
     pictures::ink::focus},
    {"ellipse F2", 8.5,
     [](double r, double a) {
         return Vector2{0, 2 * (r - a)};
     },
     pictures::ink::focus},
    {"ellipse O", 8.5,
     [](double r, double a) {
         return Vector2{0, r - a};
     },
     pictures::ink::halfAxis},
    {"ellipse directrix", 8.5,
     [](double r, double a) {
         return Vector2{9000, r - a + a / (1 - r / a)};
     },
     pictures::ink::guide},
    {"hyperbola F2", 12.0,
     [](double r, double a) {
         return Vector2{0, 2 * (r - a)};
     },
     pictures::ink::focus},
    {"hyperbola other branch", 12.0,
     [](double r, double a) {
         return Vector2{0, r - 2 * a};
     },
     kFaintCurve},
    {"parabola directrix", 10.931711827967826,
     [](double r, double) {
         return Vector2{9000, 2 * r};
     },
     pictures::ink::guide},
};

} // namespace

TEST(GeometryOverlay, MarksLieWhereTheCurveHasThem)
{
    for (const Mark &mark : kMarks) {
        SCOPED_TRACE(mark.what);
        const Orbit orbit(mark.speed, 300.0);
        const auto conic = conicGeometry(orbit);
        ASSERT_TRUE(conic);
        const KmView view{{400.0, 400.0}, 400.0 / 60000.0};
        QImage picture = overlaytest::whitePicture();
        {
            QPainter painter(&picture);
            paintGeometry(painter, view, *conic, 200000.0, OverlayStyle{14.0, true});
        }
        const QPointF at = view.toPixels(mark.at(kLaunchRadius, visVivaAxis(mark.speed)));
        EXPECT_TRUE(overlaytest::inkNear(picture, at, mark.ink))
            << "at " << at.x() << ", " << at.y();
    }
}

TEST(GeometryOverlay, FocalRadiiRunFromTheBodyToTheFociAndTheDirectrix)
{
    struct Case {
        const char *what;
        double speed;
        double time;
        // The far ends of the segments drawn from the body, from the launch radius r, the
        // vis-viva axis a and the body's place.
        std::vector<Vector2> (*ends)(double r, double a, Vector2 body);
    };
    const Case cases[] = {
        {"ellipse", 8.5, 2500.0,
         [](double r, double a, Vector2) {
             return std::vector<Vector2>{{0, 0}, {0, 2 * (r - a)}};
         }},
        {"hyperbola", 12.0, 1500.0,
         [](double r, double a, Vector2) {
             return std::vector<Vector2>{{0, 0}, {0, 2 * (r - a)}};
         }},
        // The directrix y = 2r is across the axis: the foot keeps the body's x.
        {"parabola", 10.931711827967826, 2000.0,
         [](double r, double, Vector2 body) {
             return std::vector<Vector2>{{0, 0}, {body.x, 2 * r}};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Orbit orbit(c.speed, 300.0);
        const auto conic = conicGeometry(orbit);
        ASSERT_TRUE(conic);
        const Vector2 body = orbit.at(c.time).position;
        const KmView view{{400.0, 400.0}, 400.0 / 40000.0};
        QImage picture = overlaytest::whitePicture();
        {
            QPainter painter(&picture);
            paintFocalRadii(painter, view, *conic, body, {0, 760}, OverlayStyle{12.0, true});
        }
        for (const Vector2 end : c.ends(kLaunchRadius, visVivaAxis(c.speed), body)) {
            // A fifth of the way from the far end, clear of the length's label.
            const Vector2 near{end.x + (body.x - end.x) * 0.2, end.y + (body.y - end.y) * 0.2};
            EXPECT_TRUE(overlaytest::inkNear(picture, view.toPixels(near), pictures::ink::radius))
                << end.x << ", " << end.y;
        }
    }
}
