// SPDX-License-Identifier: GPL-3.0-or-later
// One timer tick of each animation window, shown maximized, with the repaint it causes: the
// model's move, the compositor's drawing on the window's layer, and the window system's
// paint and flush of the touched rectangles. For comparison, the same tick followed by a
// repaint of the whole window, which is what a tick must not cost.
//
// Run from the run-time folder, on the display to measure:
//   cd build/share/curves && QT_QPA_PLATFORM=offscreen ../../bin/bench-animation
//   cd build/share/curves && DISPLAY=:1 ../../bin/bench-animation
// --zoom=FACTOR shows the windows at that zoom factor instead of 1 (the classroom fit at
// 1920 x 1080 is 1.35).
#include "MotionModels.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "launch/LaunchWindow.h"
#include "platform/application/Application.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using curves::platform::createForm;

enum class Repaint { Touched, Whole };

// Counts the paint events of the widget a tick draws on and the pixels they cover, to show
// what each tick repainted.
class PaintCount : public QObject {
public:
    double paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &part : static_cast<QPaintEvent *>(event)->region())
                pixels += double(part.width()) * part.height();
        }
        return false;
    }
};

// The widget a window's ticks draw on, its timer and one tick of it.
template <class Window> QWidget &drawingOf(Window &window)
{
    return *window.view;
}

template <class Window> QTimer &timerOf(Window &window)
{
    return window.Timer1;
}

template <class Window> void tickOf(Window &window)
{
    window.Timer1Timer();
}

// The launch window flying an ellipse, launched again after each revolution so that every tick
// also traces a new piece of its path.
class TracingLaunch : public LaunchWindow {
public:
    // Each tick one frame of screen time after the last, as at the display's pace, however
    // fast the benchmark calls it.
    explicit TracingLaunch(curves::LaunchModel &model) : LaunchWindow(model, {}), model_(model)
    {
        screenClock = [this] { return frames_ * tickSeconds(); };
    }

    void tick()
    {
        if (model_.flightTime() >= *model_.orbit().period())
            launchButton->click();
        ++frames_;
        LaunchWindow::tick();
    }

private:
    curves::LaunchModel &model_;
    double frames_ = 0.0;
};

template <> QTimer &timerOf(TracingLaunch &window)
{
    return window.ticker;
}

template <> void tickOf(TracingLaunch &window)
{
    window.tick();
}

template <class Window> void run(benchmark::State &state, Window &window, Repaint repaint)
{
    timerOf(window).stop();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not appear");
        return;
    }
    PaintCount count;
    drawingOf(window).installEventFilter(&count);
    for (auto _ : state) {
        tickOf(window);
        if (repaint == Repaint::Whole)
            drawingOf(window).update(); // the whole drawing area, and all it lies over
        // The window system is asked for the repaint at once rather than at its next frame
        // (see main), so each iteration pays for its own paint and flush.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    state.counters["paints"] = benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
    state.counters["pixels"] = benchmark::Counter(count.pixels, benchmark::Counter::kAvgIterations);
}

void demonstration(benchmark::State &state)
{
    curves::MotionModels models;
    const auto circle = curves::DemoLaw::Circle;
    const auto window = createForm<TForm3>(models.demo(), circle);
    run(state, *window, Repaint(state.range(0)));
}

void experiment(benchmark::State &state)
{
    curves::MotionModels models;
    const auto window = createForm<TForm4>(models.experiment());
    window->RadioGroup1->item(0)->click(); // the orbit, which runs without end
    window->Button1Click();
    run(state, *window, Repaint(state.range(0)));
}

void transformation(benchmark::State &state)
{
    curves::MotionModels models;
    const auto window = createForm<TForm5>(models.transform());
    run(state, *window, Repaint(state.range(0)));
}

void launch(benchmark::State &state)
{
    curves::MotionModels models;
    const auto window = createForm<TracingLaunch>(models.launch());
    window->speedBox->setValue(9.0);
    window->launchButton->click();
    run(state, *window, Repaint(state.range(0)));
}

BENCHMARK(demonstration)->ArgName("whole")->Arg(0)->Arg(1);
BENCHMARK(experiment)->ArgName("whole")->Arg(0)->Arg(1);
BENCHMARK(transformation)->ArgName("whole")->Arg(0)->Arg(1);
BENCHMARK(launch)->ArgName("whole")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char **argv)
{
    // Repaints are normally gathered for a few milliseconds; without that wait every tick's
    // repaint is done within its own iteration.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    curves::platform::Application application(argc, argv, QStringLiteral("bench-animation"));
    benchmark::Initialize(&argc, argv);
    for (const QString &argument : QCoreApplication::arguments())
        if (argument.startsWith(QLatin1String("--zoom=")))
            application.zoom().setFit(argument.mid(7).toDouble());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
