// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window stands on the screens: its designed place, the screen it opens on, and the
// place fitted within that screen.
#include "platform/forms/Form.h"

#include "platform/forms/Zoom.h"
#include "platform/x11/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace curves::platform {

void Form::setDesignedPlace(int left, int top, int width, int height)
{
    // Placing a window clears its maximized state, so that is set again afterwards; the place
    // stays the window's normal geometry.
    const Qt::WindowStates state = windowState();
    setGeometry(left, top, width, height);
    setWindowState(state);
}

QRect Form::placeOnScreen(const QRect &normal, const QScreen *display) const
{
    if (display == nullptr)
        display = screen();
    if (display == nullptr)
        return normal;
    // Before the window has a frame of its own, its owner's is the best guess.
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && windowHandle() != nullptr && windowHandle()->transientParent() != nullptr)
        frame = windowHandle()->transientParent()->frameMargins();
    return fitInside(normal, display->availableGeometry(), frame);
}

QScreen *Form::openingScreen() const
{
    if (const QWindow *window = windowHandle(); window != nullptr && window->transientParent())
        return window->transientParent()->screen();
    return QGuiApplication::primaryScreen();
}

QRect Form::showingPlace(bool firstShowing, const QScreen &display) const
{
    // Designed places count from the corner of the screen the window opens on.
    if (firstShowing)
        return zoomed(designedPlace_, factor_).translated(display.geometry().topLeft());
    const QRect normal = normalGeometry();
    const QScreen *was = QGuiApplication::screenAt(normal.center());
    if (was == &display)
        return normal;
    const QPoint from = was != nullptr ? was->geometry().topLeft() : QPoint();
    return normal.translated(display.geometry().topLeft() - from);
}

} // namespace curves::platform
