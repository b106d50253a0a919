// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window's creation at start-up, which reads "1.txt" and fills the text box, for
// texts of the largest size read (1 MiB) and of every shape: line ends only, one-letter
// lines, short lines, one word, one paragraph, random bytes, UTF-16, and the shipped text
// as it is and repeated. The events the filling posts are delivered inside the timing.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench-rules-box
#include "Unit6.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using curves::platform::createForm;

constexpr int kMebibyte = 1024 * 1024;

QByteArray repeated(const QByteArray &piece)
{
    QByteArray bytes;
    bytes.reserve(kMebibyte);
    while (bytes.size() + piece.size() <= kMebibyte)
        bytes += piece;
    return bytes;
}

QByteArray randomBytes()
{
    QByteArray bytes(kMebibyte, '\0');
    QRandomGenerator generator(16);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(1, 256)); // no NUL: all of it is text
    return bytes;
}

QByteArray utf16Lines()
{
    const QString lines = QStringLiteral("Правила пользования.\r\n").repeated(kMebibyte / 44);
    QByteArray bytes("\xff\xfe");
    bytes.append(reinterpret_cast<const char *>(lines.utf16()), lines.size() * 2);
    return bytes;
}

QByteArray shippedText()
{
    QFile file(QStringLiteral(SHIPPED_RULES_PATH));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", SHIPPED_RULES_PATH);
    return file.readAll();
}

void fillFrom(benchmark::State &state, const QByteArray &bytes)
{
    QFile file(QStringLiteral("1.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write 1.txt");
    file.close();
    for (auto _ : state) {
        auto form = createForm<TForm6>();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form->Memo1->document()->blockCount());
        state.PauseTiming();
        form.reset(); // not part of start-up: the window lives for the whole run
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void registerTexts()
{
    const struct {
        const char *name;
        QByteArray bytes;
    } texts[] = {
        {"CrOnly", QByteArray(kMebibyte, '\r')},
        {"LfOnly", QByteArray(kMebibyte, '\n')},
        {"OneLetterLines", repeated("a\n")},
        {"ShortCrLfLines", repeated("Правила пользования программой.\r\n")},
        {"OneWordUtf8", repeated("ж")},
        {"OneParagraph", repeated("слово ")},
        {"RandomBytes", randomBytes()},
        {"Utf16Lines", utf16Lines()},
        {"Shipped", shippedText()},
        {"ShippedRepeated", repeated(shippedText())},
    };
    for (const auto &text : texts)
        benchmark::RegisterBenchmark(text.name, fillFrom, text.bytes)
            ->Unit(benchmark::kMillisecond);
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
    registerTexts();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
