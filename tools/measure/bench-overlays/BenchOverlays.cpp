// SPDX-License-Identifier: GPL-3.0-or-later
// The launch picture with every overlay shown, 1366 x 768: the still part (equal-time sectors,
// the curve's geometry, the third law's table and plot) composed once, and one tick of what
// moves (the touched rectangle put back from the still picture, then the focal radii, the
// arrows and the energy bars drawn over it), and each of those alone.
#include "EnergyBars.h"
#include "GeometryOverlay.h"
#include "KeptPaths.h"
#include "MotionArrows.h"
#include "SectorOverlay.h"
#include "ThirdLawPanel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace curves;
using namespace curves::overlays;

const QSize kPicture(1366, 768);
const KmView kView{{500.0, 384.0}, 330.0 / 25000.0};
const OverlayStyle kStyle{18.0, false};
const QRectF kEnergyArea(1000, 20, 340, 330);

// The parts of a tick, measured together and one by one.
enum Part { kPutBack = 1, kRadii = 2, kArrows = 4, kBars = 8 };

struct Lesson {
    Orbit orbit{9.3, 300.0};
    ConicGeometry conic = *conicGeometry(orbit);
    KeptPaths kept;
    Lesson()
    {
        for (double speed : {7.8, 8.5, 9.3, 10.0})
            kept.keep(Orbit(speed, 300.0));
    }
};

void composeStill(QImage &still, const Lesson &lesson)
{
    still.fill(QColor(5, 8, 20));
    QPainter painter(&still);
    paintSectors(painter, kView, lesson.orbit, equalTimeSectors(lesson.orbit, 8), {20, 720},
                 kStyle);
    paintGeometry(painter, kView, lesson.conic, 200000.0, kStyle);
    paintThirdLaw(painter, QRectF(920, 380, 440, 380), lesson.kept.thirdLawTable(), kStyle);
    paintEnergyFrame(painter, kEnergyArea, lesson.orbit, kStyle);
}

void stillPicture(benchmark::State &state)
{
    const Lesson lesson;
    QImage still(kPicture, QImage::Format_RGB32);
    for (auto _ : state)
        composeStill(still, lesson);
    benchmark::DoNotOptimize(still.constBits());
}
BENCHMARK(stillPicture)->Unit(benchmark::kMicrosecond);

void movingTick(benchmark::State &state)
{
    const Lesson lesson;
    QImage still(kPicture, QImage::Format_RGB32);
    composeStill(still, lesson);
    QImage screen = still;
    const double period = *lesson.orbit.period();
    double time = 0.0;
    QRect touched = screen.rect();
    for (auto _ : state) {
        QPainter painter(&screen);
        // What the last tick drew goes back to the still picture, then the new moment.
        const auto parts = state.range(0);
        if (parts & kPutBack)
            painter.drawImage(touched, still, touched);
        const OrbitState now = lesson.orbit.at(time);
        if (parts & kRadii)
            paintFocalRadii(painter, kView, lesson.conic, now.position, {20, 150}, kStyle);
        if (parts & kArrows)
            paintMotionArrows(painter, kView, now, {30.0, 15.0}, kStyle);
        if (parts & kBars)
            paintEnergyBars(painter, kEnergyArea, energyAt(now), lesson.orbit, kStyle);
        // The radii span F₁, F₂ and the body; the arrows and labels about the body.
        const QPointF body = kView.toPixels(now.position);
        touched = QRectF(kView.toPixels({0, 0}), body)
                      .normalized()
                      .united(QRectF(kView.toPixels(*lesson.conic.focus2), body).normalized())
                      .adjusted(-180, -40, 180, 40)
                      .toAlignedRect()
                      .united(energyBarsRect(kEnergyArea, kStyle).toAlignedRect())
                      .united(QRect(20, 150, 360, 30));
        time = std::fmod(time + 9.0, period);
    }
    benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(movingTick)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("parts")
    ->Arg(kPutBack | kRadii | kArrows | kBars)
    ->Arg(kPutBack)
    ->Arg(kRadii)
    ->Arg(kArrows)
    ->Arg(kBars);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
