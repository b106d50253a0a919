// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes each animation window many times, as a pupil going back and forth
// through the menu would, and prints the resident memory after a warm-up and at the end:
// a window that leaks shows as growth. Run it in the run-time folder (build/share/curves).
//
// Usage: window-churn [openings per window]
#include "MotionModels.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "platform/application/Application.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using curves::platform::createForm;
using curves::platform::Form;

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// One opening: the window shown for a few ticks, then destroyed.
void openOnce(const std::function<std::unique_ptr<Form>()> &open)
{
    const std::unique_ptr<Form> window = open();
    window->show();
    QEventLoop loop;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
}

void churn(const char *name, int openings, const std::function<std::unique_ptr<Form>()> &open)
{
    const int warmUp = 10;
    for (int i = 0; i < warmUp; ++i)
        openOnce(open);
    const long before = residentKiB();
    for (int i = 0; i < openings; ++i)
        openOnce(open);
    const long after = residentKiB();
    std::printf("%-20s after %d openings %6ld KiB, after %d more %6ld KiB, growth %+ld KiB\n", name,
                warmUp, before, openings, after, after - before);
}

} // namespace

int main(int argc, char *argv[])
{
    curves::platform::Application application(
        argc, argv, QStringLiteral("Кривые второго порядка. Законы физики и математики."));
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    curves::MotionModels models;
    const auto demoLaw = curves::DemoLaw::Ellipse;

    churn("Демонстрация", openings, [&] { return createForm<TForm3>(models.demo(), demoLaw); });
    churn("Эксперимент", openings, [&] {
        auto window = createForm<TForm4>(models.experiment());
        window->RadioGroup1->item(2)->click();
        window->Button1->click();
        return window;
    });
    churn("Модели превращения", openings, [&] { return createForm<TForm5>(models.transform()); });
    return 0;
}
