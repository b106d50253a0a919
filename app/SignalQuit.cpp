// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalQuit.h"

#include "LateEnd.h"

#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace curves {

namespace {

// A signal handler can only reach a plain variable: the pipe's writing end, set while a
// SignalQuit exists.
int signalWriter = -1;

const int kQuittingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void noteSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalWriter, &byte, 1);
    armLateEnd(number);
}

} // namespace

SignalQuit::SignalQuit()
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalWriter = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        disarmLateEnd();
        unsigned char byte = 0;
        if (::read(pipe_[0], &byte, 1) != 1)
            return;
        if (signal_ == 0)
            signal_ = byte;
        // Every signal asks again: one that came while a loop that has ended was running must
        // not make the later ones look handled.
        QCoreApplication::exit(128 + signal_);
    });
    prepareLateEnd();
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kQuittingSignals)
        sigaction(number, &action, nullptr);
}

SignalQuit::~SignalQuit()
{
    // Handlers go first, so that none can write to a closed descriptor.
    for (const int number : kQuittingSignals)
        std::signal(number, SIG_DFL);
    signalWriter = -1;
    // The notifier must go before the descriptor it watches is closed.
    notifier_.reset();
    for (const int end : pipe_)
        if (end >= 0)
            ::close(end);
}

int SignalQuit::run(const std::function<int()> &eventLoop) const
{
    return signal_ != 0 ? 128 + signal_ : eventLoop();
}

} // namespace curves
