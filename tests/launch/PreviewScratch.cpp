/*
 * Paints the lesson's overlays together on one picture for a launch from 300 km and saves it as a
 * PNG to be looked at. The layers go on in order, each over the last: sectors, Earth, path, then
 * geometry, arrows, bars, table and readouts. The test at the end runs this for an ellipse on both
 * backgrounds and for a hyperbola and a parabola on the dark one. It holds no expectations, so its
 * result is the pictures themselves.
 */
#include "EnergyBars.h"
#include "GeometryOverlay.h"
#include "KeptPaths.h"
#include "MotionArrows.h"
#include "OverlayText.h"
#include "SectorOverlay.h"
#include "ThirdLawPanel.h"
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
using namespace curves;
using namespace curves::overlays;
static void scene(double v, double t, bool white, const char *out)
{
    QImage img(1366, 768, QImage::Format_RGB32);
    img.fill(white ? Qt::white : QColor(5, 8, 20));
    QPainter p(&img);
    const Orbit orbit(v, 300.0);
    // Dereferenced below without a check, so v must give a curve; zero speed gives none.
    const auto conic = conicGeometry(orbit);
    const KmView view{{500, 384}, 330.0 / 25000.0};
    OverlayStyle style{25.0 * 1366 / 1920, white};
    paintSectors(p, view, orbit, equalTimeSectors(orbit, 8), {20, 720}, style);
    // Earth is painted after the sectors, which meet at its centre, and so covers their inner
    // ends.
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(view.toPixels({0, 0}), kEarthRadiusKm * view.pxPerKm,
                  kEarthRadiusKm * view.pxPerKm);
    QPainterPath path;
    for (int i = 0; i <= 400; ++i) {
        // A closed path is sampled over one period; an open one has no period and is followed for
        // 40,000 s, 100 s a step.
        const double time = orbit.period() ? *orbit.period() * i / 400 : 40000.0 * i / 400;
        const QPointF px = view.toPixels(orbit.at(time).position);
        i ? path.lineTo(px) : path.moveTo(px);
    }
    p.setPen(QPen(style.ink(0x143caa), 3));
    // Without this the path would be filled with Earth's blue.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    paintGeometry(p, view, *conic, 200000, style);
    const OrbitState s = orbit.at(t);
    paintFocalRadii(p, view, *conic, s.position, {20, 150}, style);
    paintMotionArrows(p, view, s, {30, 15}, style);
    paintEnergyBars(p, QRectF(1000, 20, 340, 330), energyAt(s), orbit, style);
    KeptPaths kept;
    for (double w : {7.8, 8.5, 9.3, 10.0})
        kept.keep(Orbit(w, 300));
    paintThirdLaw(p, QRectF(920, 380, 440, 380), kept.thirdLawTable(), style);
    drawLines(p, {20, 20}, geometryReadouts(*conic), style.ink(0x191923), style);
    img.save(out);
}
TEST(Scratch, Preview)
{
    scene(9.3, 3000, false, "/tmp/lo-ellipse-dark.png");
    scene(9.3, 3000, true, "/tmp/lo-ellipse-white.png");
    scene(12.0, 1500, false, "/tmp/lo-hyper-dark.png");
    scene(Orbit::escapeSpeed(300), 2500, false, "/tmp/lo-para-dark.png");
}
