// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace curves {

// Watches Qt's start of the window system while the application object is constructed.
// Qt ends a program it cannot connect to a display with an abort and a core dump; instead
// the program says in one line what is missing and exits with status 1. Messages Qt logs
// meanwhile are held back and passed on once the start has succeeded.
class WindowSystemStart {
public:
    // The command line as the program was given it, before Qt takes its options out.
    WindowSystemStart(int argc, char **argv);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart &) = delete;
    WindowSystemStart &operator=(const WindowSystemStart &) = delete;

private:
    struct Held {
        QtMsgType type;
        QString category;
        QString text;
    };

    // The one line said when the window system cannot be started, from the messages Qt
    // logged before giving up and its final message.
    QString failureLine(const QString &fatal) const;

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QString display_;
    QtMessageHandler previous_;
    std::vector<Held> held_;
};

} // namespace curves
