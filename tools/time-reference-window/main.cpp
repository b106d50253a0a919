// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long the reference window takes from its creation until its document has
// loaded: the first opening loads the browser module and starts the engine, later ones reuse
// them. Opens the window for each curve in turn, as the menu does, and prints each time.
//
// Usage: time-reference-window [openings] [milliseconds to keep each window on screen]
// Run it in the run-time folder (build/share/curves), where the documents are.
#include "BrowserEnvironment.h"
#include "LoadBrowser.h"
#include "Unit2.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

using curves::platform::createForm;

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The milliseconds from creating the window until its document finished loading, or -1.
qint64 timeOpening(int referenceCurve, int showMilliseconds)
{
    QEventLoop loaded;
    bool ok = false;
    QElapsedTimer clock;
    clock.start();
    const auto window = createForm<TForm2>(referenceCurve, [&](QWidget *parent) {
        curves::Browser *browser = curves::loadBrowser(parent);
        browser->setLoadFinishedHandler([&](bool success) {
            ok = success;
            loaded.quit();
        });
        return browser;
    });
    window->show();
    QTimer::singleShot(30000, &loaded, &QEventLoop::quit);
    loaded.exec();
    const qint64 elapsed = ok ? clock.elapsed() : -1;
    if (showMilliseconds > 0)
        runFor(showMilliseconds);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    curves::prepareBrowserEngine();
    curves::platform::Application application(
        argc, argv, QStringLiteral("Кривые второго порядка. Законы физики и математики."));
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    const int showMilliseconds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;

    int failed = 0;
    for (int i = 0; i < openings; ++i) {
        const int curve = i % 4 + 1;
        const qint64 elapsed = timeOpening(curve, showMilliseconds);
        if (elapsed < 0) {
            std::printf("opening %d (curve %d): the document did not load\n", i + 1, curve);
            ++failed;
        } else {
            std::printf("opening %d (curve %d): %lld ms\n", i + 1, curve,
                        static_cast<long long>(elapsed));
        }
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
