// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how regularly each animation window's timer fires: opens the demonstration, the
// experiment and the transformation window as the menu does, records the time of every
// tick for a while, and prints the mean, median and 95th-percentile interval against the
// nominal one. Run it in the run-time folder (build/share/curves).
//
// Usage: timer-cadence [seconds per window]
#include "MotionModels.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "platform/application/Application.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

using curves::platform::createForm;

void measure(const char *name, curves::platform::Form &window, QTimer &timer, int seconds)
{
    std::vector<double> ticks;
    QElapsedTimer clock;
    clock.start();
    const QMetaObject::Connection recording = QObject::connect(
        &timer, &QTimer::timeout, &window, [&] { ticks.push_back(clock.nsecsElapsed() / 1e6); });
    window.show();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(recording);
    window.hide();

    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back(ticks[i] - ticks[i - 1]);
    if (intervals.empty()) {
        std::printf("%-20s no ticks\n", name);
        return;
    }
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / intervals.size();
    std::sort(intervals.begin(), intervals.end());
    std::printf("%-20s nominal %3d ms  ticks %5zu  mean %6.2f ms  median %6.2f ms  p95 %6.2f ms\n",
                name, timer.interval(), ticks.size(), mean, intervals[intervals.size() / 2],
                intervals[intervals.size() * 95 / 100]);
}

} // namespace

int main(int argc, char *argv[])
{
    curves::platform::Application application(
        argc, argv, QStringLiteral("Кривые второго порядка. Законы физики и математики."));
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    curves::MotionModels models;
    const auto demoLaw = curves::DemoLaw::Circle;

    // One window at a time, each destroyed before the next, as the menu opens them.
    {
        const auto demonstration = createForm<TForm3>(models.demo(), demoLaw);
        measure("Демонстрация", *demonstration, demonstration->Timer1, seconds);
    }
    {
        const auto experiment = createForm<TForm4>(models.experiment());
        experiment->RadioGroup1->item(0)->click(); // 7.9 km/s: an orbit without end
        experiment->Button1->click();
        measure("Эксперимент", *experiment, experiment->Timer1, seconds);
    }
    {
        const auto transformation = createForm<TForm5>(models.transform());
        measure("Модели превращения", *transformation, transformation->Timer1, seconds);
    }
    return 0;
}
