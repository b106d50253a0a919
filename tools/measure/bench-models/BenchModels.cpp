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

} // namespace

BENCHMARK_MAIN();
