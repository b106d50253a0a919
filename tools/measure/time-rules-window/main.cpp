// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long the rules window takes to show its text, for rules texts of the largest
// size the program accepts (1 MiB) and of every shape: one word without a break, one long
// paragraph, many lines, random bytes, UTF-16. Prints, for each, the milliseconds of the
// start-up reading (creation) and of the showing (from show until the text is painted), the
// median of several runs, and whether the showing stays within the 200 ms budget.
//
// Usage: time-rules-window [runs]     (on the X display if there is one, else offscreen)
#include "Unit6.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using curves::platform::createForm;

constexpr int mebibyte = 1024 * 1024;
constexpr qint64 budgetMilliseconds = 200;

QByteArray repeated(const QByteArray &piece)
{
    QByteArray bytes;
    while (bytes.size() + piece.size() <= mebibyte)
        bytes += piece;
    return bytes;
}

QByteArray randomBytes()
{
    QByteArray bytes(mebibyte, '\0');
    QRandomGenerator generator(16);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(1, 256)); // no NUL: all of it is text
    return bytes;
}

QByteArray utf16Words()
{
    const QString words =
        QStringLiteral("Правила пользования программой. ").repeated(mebibyte / 66);
    QByteArray bytes("\xff\xfe");
    bytes.append(reinterpret_cast<const char *>(words.utf16()), words.size() * 2);
    return bytes;
}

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

    const struct {
        const char *what;
        QByteArray bytes;
    } texts[] = {
        {"one word of 1 MiB (UTF-8 \"ж\")", repeated("ж")},
        {"one word of 1 MiB (ASCII)", repeated("x")},
        {"one paragraph of 1 MiB of words", repeated("слово ")},
        {"1 MiB of short lines", repeated("Правила пользования программой.\r\n")},
        {"1 MiB of random bytes", randomBytes()},
        {"1 MiB of UTF-16 words with BOM", utf16Words()},
    };
    bool withinBudget = true;
    std::printf("%-36s %10s %10s\n", "text", "creation", "showing");
    for (const auto &text : texts) {
        std::vector<qint64> creation, showing;
        for (int run = 0; run < runs; ++run) {
            const Timing timing = timeOnce(text.bytes);
            creation.push_back(timing.creation);
            showing.push_back(timing.showing);
        }
        const qint64 shown = median(showing);
        withinBudget = withinBudget && shown <= budgetMilliseconds;
        std::printf("%-36s %7lld ms %7lld ms%s\n", text.what,
                    static_cast<long long>(median(creation)), static_cast<long long>(shown),
                    shown <= budgetMilliseconds ? "" : "  over budget");
        std::fflush(stdout);
    }
    return withinBudget ? 0 : 1;
}
