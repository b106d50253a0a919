// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long the rules window takes to show its text, for the rules texts of every
// shape (tools/measure/rules-texts/). Prints, for each, the milliseconds of the
// start-up reading (creation) and of the showing (from show until the text is painted), the
// median of several runs, and whether the showing stays within the 200 ms budget.
//
// Usage: time-rules-window [runs]     (on the X display if there is one, else offscreen)
#include "RulesTexts.h"
#include "Unit6.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace curves::measure;
using curves::platform::createForm;

constexpr qint64 kBudgetMilliseconds = 200;

struct Timing {
    qint64 creation;
    qint64 showing;
};

Timing timeOnce(const QByteArray &bytes)
{
    QFile file(QStringLiteral("1.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write 1.txt");
    file.close();

    QElapsedTimer clock;
    clock.start();
    const auto form = createForm<TForm6>();
    const qint64 creation = clock.restart();
    form->showInFront();
    QCoreApplication::processEvents();
    form->Memo1->viewport()->repaint();
    return {creation, clock.elapsed()};
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    curves::platform::Application application(argc, argv, QStringLiteral("time-rules-window"));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        qFatal("no temporary folder");

    bool withinBudget = true;
    std::printf("%-36s %10s %10s\n", "text", "creation", "showing");
    for (const RulesText &text : rulesTexts()) {
        std::vector<qint64> creation, showing;
        for (int run = 0; run < runs; ++run) {
            const Timing timing = timeOnce(text.bytes);
            creation.push_back(timing.creation);
            showing.push_back(timing.showing);
        }
        const qint64 shown = median(showing);
        withinBudget = withinBudget && shown <= kBudgetMilliseconds;
        std::printf("%-36s %7lld ms %7lld ms%s\n", text.name,
                    static_cast<long long>(median(creation)), static_cast<long long>(shown),
                    shown <= kBudgetMilliseconds ? "" : "  over budget");
        std::fflush(stdout);
    }
    return withinBudget ? 0 : 1;
}
