// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window's creation at start-up, which reads "1.txt", and its first showing, which
// fills the text box, for the rules texts of every shape (rules-texts/). The events the
// filling posts are delivered inside the timing.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench-rules-box
#include "RulesTexts.h"
#include "Unit6.h"
#include "platform/application/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace curves::measure;
using curves::platform::createForm;

void fillFrom(benchmark::State &state, const QByteArray &bytes)
{
    QFile file(QStringLiteral("1.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write 1.txt");
    file.close();
    for (auto _ : state) {
        auto form = createForm<TForm6>();
        form->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form->Memo1->document()->blockCount());
        state.PauseTiming();
        form.reset(); // not part of start-up: the window lives for the whole run
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    curves::platform::Application application(argc, argv, QStringLiteral("bench-rules-box"));
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        qFatal("no temporary folder");
    benchmark::Initialize(&argc, argv);
    for (const RulesText &text : rulesTexts())
        benchmark::RegisterBenchmark(text.name, fillFrom, text.bytes)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
