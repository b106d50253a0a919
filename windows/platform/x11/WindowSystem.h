// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

namespace curves::platform {

// Whether a window manager or compositor is there to maximize windows. Without one (a bare X
// server, the offscreen platform) a maximized window has to cover the screen by itself.
bool windowManagerMaximizes();

// What the window system is told about a top-level window beyond what Qt says on X11: a
// normal window (Qt types every window it makes transient for another a dialog, which some
// window managers then let neither be maximized nor minimized), with exactly the title-bar
// buttons asked for (Qt adds the window menu whenever minimize and maximize are asked for),
// and its title also in the old WM_NAME, encoded as UTF-8 whatever the locale is. Called
// before the window is mapped; does nothing on other window systems.
void describeToWindowManager(QWidget &window, bool closeBox);

// The program's dealings with an X11 window manager beyond Qt's, one for the run (the
// application object's, which the two functions above use): the atoms they name, interned
// once for the connection, and a modal window minimized by the user.
//
// Minimized, a modal window takes the windows it blocks down with it, and comes back with
// them, so the program goes to the task bar and back as one. Qt alone would undo the
// minimize: a window manager that moves the focus to the blocked owner (mutter, xfwm4) has
// Qt hand it straight on to the modal window, which brings that back at once; and a user
// left with the owner alone could only look at a window that takes no input.
class WindowManagerLink : public QAbstractNativeEventFilter {
public:
    WindowManagerLink();
    ~WindowManagerLink() override;
    WindowManagerLink(const WindowManagerLink &) = delete;
    WindowManagerLink &operator=(const WindowManagerLink &) = delete;

    bool maximizes();
    void describe(QWidget &window, bool closeBox);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Atoms;
    // Interned at the first use; nullptr on other window systems.
    const Atoms *atoms();
    // Whether a focus event or client message from the X server, while `modal` is shown, is
    // kept from Qt, which would pass the focus it gives a blocked window on to `modal` at once.
    bool focusEventTaken(const Atoms &x, QWindow &modal, const void *message);
    // WM_STATE of `window` changed while `modal` is shown.
    void stateChanged(const Atoms &x, const QWindow &modal, uint32_t window);

    std::unique_ptr<Atoms> atoms_;
    // The modal window while the window manager shows it.
    uint32_t shownModal_ = 0;
};

// Keys pressed as soon as a window shows go where the keyboard focus was until the window
// system has moved it to the new window, some time later: to the main window, which takes
// them for its own or, while a modal window blocks it, drops them. This hands them to the new
// window instead, as if it had had the focus from the moment it was shown.
class TypeAhead : public QAbstractNativeEventFilter {
public:
    // `window` has been shown and asked for the focus. Waiting ends once it has it, or after
    // a while (a window manager may give it to another window).
    void focusRequested(QWidget *window);

    // Where a key event that came to a widget of `window` belongs: the focus widget of the
    // window waiting for the focus, or nullptr where the key stays (always in a modal window,
    // a window the waiting one owns, and popups).
    QWidget *receiverInstead(const QWidget *window) const;

    // On X11, keys for a window that a modal window blocks (which Qt drops before any widget
    // sees them) go to the modal window.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    static constexpr int kWaitingMs = 1500;

private:
    QPointer<QWidget> waiting_;
    QElapsedTimer since_;
};

// Where a window designed at `designed` (its client area) goes on a screen whose free area is
// `available`: moved and, where it is larger, shrunk so that the window with its frame lies
// within that area. A window that fits already keeps its place.
QRect fitInside(const QRect &designed, const QRect &available, const QMargins &frame);

} // namespace curves::platform
