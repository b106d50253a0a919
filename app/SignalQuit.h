// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace curves {

// Turns SIGTERM, SIGINT and SIGHUP into the end of the event loop, so that the program ends as
// after "Выход": its engine stopped and its private folders removed. Make it once the
// application object exists; signal() is the first signal that came, or 0.
class SignalQuit {
public:
    SignalQuit();
    ~SignalQuit();
    SignalQuit(const SignalQuit &) = delete;
    SignalQuit &operator=(const SignalQuit &) = delete;

    int signal() const { return signal_; }

    // Runs the main event loop and returns its status, or, when a signal has already come
    // (while a start-up error box was up, say), the status for that signal without running it:
    // a loop that starts after a request to end would otherwise forget it.
    int run(const std::function<int()> &eventLoop) const;

private:
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    int signal_ = 0;
};

} // namespace curves
