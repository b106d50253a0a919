// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/application/ErrorReport.h"
#include "platform/application/Touch.h"
#include "platform/forms/Zoom.h"
#include "platform/x11/WindowSystem.h"

#include <QApplication>

#include <exception>

namespace curves::platform {

class Form;

// The application object: its title, the program icon, and the one place where a failure
// of a window's creation or event handler is shown before processing goes on.
class Application : public QApplication {
public:
    Application(int &argc, char **argv, QString title);

    // The program's own instance; valid while it exists.
    static Application &instance();

    // The title shown in error boxes and as the main window's taskbar text. It is not Qt's
    // display name, which the window system would append to every window's caption.
    const QString &title() const { return title_; }

    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // The zoom factor of every window of the run.
    Zoom &zoom() { return zoom_; }

    // Keys pressed while a window that has just been shown waits for the focus are its own.
    TypeAhead &typeAhead() { return typeAhead_; }

    WindowManagerLink &windowManager() { return windowManager_; }

    // Shows the error to the user. A failure raised while a box is already on screen (a
    // timer ticking under it, say) is dropped rather than stacking boxes without end.
    void report(QWidget *window, const std::exception &error);

    // Shows the main window and runs the event loop until the main window closes, which ends
    // the program whatever other windows are open.
    int run(Form &mainWindow);

    // Last resort for an exception thrown from a virtual event handler outside guarded():
    // it is reported like any other instead of unwinding into Qt's event loop.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QString title_;
    ErrorReporter reporter_;
    bool reporting_ = false;
    TypeAhead typeAhead_;
    WindowManagerLink windowManager_;
    Zoom zoom_;
    PinchZoom pinch_{zoom_};
};

} // namespace curves::platform
