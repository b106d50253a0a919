// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/application/Application.h"

#include <QObject>
#include <QWidget>

#include <exception>
#include <utility>

namespace curves::platform {

// Runs one handler of a window. A std::exception leaving it is reported in an error box (the
// rest of the handler is skipped) and processing goes on; nothing reaches Qt's event loop.
template <class Handler> void guarded(QWidget *window, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        Application::instance().report(window, error);
    }
}

// Connects an event handler taking no arguments (it reads what it needs from the controls)
// to a signal, running it through guarded(). The connection ends with the window.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection onEvent(Sender *sender, Signal signal, QWidget *window, Handler handler)
{
    return QObject::connect(sender, signal, window,
                            [window, handler = std::move(handler)]() { guarded(window, handler); });
}

} // namespace curves::platform
