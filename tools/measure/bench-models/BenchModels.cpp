// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of each motion law. The laws that stop (a guard fails after their last move) are
// restarted as soon as a tick reports no change; that restart is one tick's worth of work
// in every hundred or more.
#include <MotionModels.h>

#include <benchmark/benchmark.h>

namespace {

using curves::MotionModels;

void demoLaw(benchmark::State &state)
{
    const auto law = static_cast<curves::DemoLaw>(state.range(0));
    MotionModels models;
    auto &demo = models.demo();
    demo.open();
    demo.placeAtStart();
    for (auto _ : state) {
        auto move = demo.tick(law);
        if (!move) {
            demo.open();
            demo.placeAtStart();
        }
        benchmark::DoNotOptimize(move);
    }
}
BENCHMARK(demoLaw)->ArgName("law")->DenseRange(1, 4);

void experimentSpeed(benchmark::State &state)
{
    const int speedIndex = static_cast<int>(state.range(0));
    MotionModels models;
    auto &experiment = models.experiment();
    const auto launch = [&] {
        experiment.open();
        experiment.chooseSpeed(speedIndex);
        experiment.launch();
    };
    launch();
    for (auto _ : state) {
        auto move = experiment.tick();
        if (!move)
            launch();
        benchmark::DoNotOptimize(move);
    }
}
BENCHMARK(experimentSpeed)->ArgName("speedIndex")->DenseRange(0, 2);

void transformSlider(benchmark::State &state)
{
    MotionModels models;
    auto &transform = models.transform();
    transform.open();
    transform.sliderChanged(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto move = transform.tick();
        benchmark::DoNotOptimize(move);
    }
}
// One slider position inside each law's range: circle, ellipse, parabola, hyperbola.
BENCHMARK(transformSlider)->ArgName("slider")->Arg(25)->Arg(75)->Arg(150)->Arg(250);

// A tick of the launch window's flight at 60 frames a second, and the position and the swept
// angle it draws: circle, ellipse, near-parabolic ellipse, parabola, hyperbola (speed in 0.1 km/s
// at 300 km; 0 for the circle's exact speed, 1 for the parabola's).
void launchSpeed(benchmark::State &state)
{
    MotionModels models;
    auto &launch = models.launch();
    const auto speed = state.range(0);
    launch.setSpeed(speed == 0   ? curves::Orbit::circularSpeed(300.0)
                    : speed == 1 ? curves::Orbit::escapeSpeed(300.0)
                                 : speed / 10.0);
    launch.setTimeSpeed(100);
    launch.launch();
    for (auto _ : state) {
        launch.tick(1.0 / 60);
        if (launch.phase() != curves::FlightPhase::Flying)
            launch.launch();
        benchmark::DoNotOptimize(launch.state());
        benchmark::DoNotOptimize(launch.orbit().sweepAt(launch.flightTime()));
    }
}
BENCHMARK(launchSpeed)->ArgName("speed")->Arg(0)->Arg(90)->Arg(109)->Arg(1)->Arg(130);

} // namespace

BENCHMARK_MAIN();
