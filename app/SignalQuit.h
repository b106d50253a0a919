// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>

#include <memory>

namespace curves {

// Turns SIGTERM, SIGINT and SIGHUP into the end of the event loop, so that the program ends as
// after "Выход": its engine stopped and its private folders removed. Make it once the
// application object exists; signal() is the signal that came, or 0.
class SignalQuit {
public:
    SignalQuit();
    ~SignalQuit();
    SignalQuit(const SignalQuit &) = delete;
    SignalQuit &operator=(const SignalQuit &) = delete;

    int signal() const { return signal_; }

private:
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    int signal_ = 0;
};

} // namespace curves
