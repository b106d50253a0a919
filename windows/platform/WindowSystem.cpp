// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

namespace curves::platform {

namespace {

// An atom the server knows already (XCB_ATOM_NONE otherwise), or with `make`, one made if need be.
xcb_atom_t atom(xcb_connection_t *connection, const char *name, bool make = false)
{
    // Waiting for the reply makes each lookup a round trip to the server. A failed request gives a
    // null reply, turned into XCB_ATOM_NONE below.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, make ? 0 : 1, uint16_t(qstrlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// Reads a property made of 32-bit items, at most 1024 of them. A missing property, another type or
// format, or a failed request gives an empty list, so callers cannot tell these cases apart.
std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes make three values. They are copied because the reply is
        // freed below.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

// An EWMH window manager names a check window on the root window and on itself, and lists
// the maximized states among what it supports.
bool x11WindowManagerMaximizes(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = property(connection, root, check, XCB_ATOM_WINDOW);
    // The root's property can outlast the manager that set it, so the window it names must carry
    // the same property with its own id. If that window is gone, the second read is empty and
    // differs from the one-item list.
    if (named.size() != 1 || property(connection, named[0], check, XCB_ATOM_WINDOW) != named)
        return false;
    const std::vector<uint32_t> supported =
        property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const auto supports = [&](const char *name) {
        return std::count(supported.begin(), supported.end(), atom(connection, name)) > 0;
    };
    return supports("_NET_WM_STATE_MAXIMIZED_VERT") && supports("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// _MOTIF_WM_HINTS: which of its fields count, and the bits of its functions and decorations.
namespace motif {
enum Field : uint32_t { functionsField = 1u << 0, decorationsField = 1u << 1 };
enum Function : uint32_t {
    resize = 1u << 1,
    move = 1u << 2,
    minimize = 1u << 3,
    maximize = 1u << 4,
    close = 1u << 5
};
enum Decoration : uint32_t {
    border = 1u << 1,
    resizeHandle = 1u << 2,
    title = 1u << 3,
    menu = 1u << 4,
    minimizeButton = 1u << 5,
    maximizeButton = 1u << 6
};
} // namespace motif

xcb_connection_t *x11Connection()
{
    // The interface is null when Qt runs on a platform other than X11, and callers take the null
    // connection as their sign to do without it.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Whether `window` is `owner`, a window it owns, or a popup: input there is the window's own.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the order the comment above reads
bool ownedOrPopup(const QWindow *window, const QWindow *owner)
{
    if (window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return true;
    // The walk starts at the window itself, so `owner` counts as its own; a dialog owned by a
    // dialog of `owner` is found two steps up.
    for (const QWindow *up = window; up != nullptr; up = up->transientParent())
        if (up == owner)
            return true;
    return false;
}

} // namespace

// Starts the wait that receiverInstead() checks; a later request replaces the window and restarts
// the time.
void TypeAhead::focusRequested(QWidget *window)
{
    waiting_ = window;
    since_.start();
}

// Gives the widget to receive input that arrived at `window` while the window from
// focusRequested() still waits to become active, or null to leave the input alone. It is null once
// that window is active or hidden or kWaitingMs has passed, and for input at the modal window, a
// popup or a window the waiting one owns.
QWidget *TypeAhead::receiverInstead(const QWidget *window) const
{
    if (waiting_ == nullptr || !waiting_->isVisible() || waiting_->isActiveWindow() ||
        since_.hasExpired(kWaitingMs) || waiting_->windowHandle() == nullptr ||
        window->windowHandle() == nullptr ||
        window->windowHandle() == QGuiApplication::modalWindow() ||
        ownedOrPopup(window->windowHandle(), waiting_->windowHandle()))
        return nullptr;
    return waiting_->focusWidget() != nullptr ? waiting_->focusWidget() : waiting_.data();
}

// Sends X11 key events to the modal window by rewriting their target in place before Qt reads
// them. It returns false on every path, so Qt still handles the event.
bool TypeAhead::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit marks an event made with SendEvent; without it the code compares equal to the
    // plain event type.
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const QWindow *modal = QGuiApplication::modalWindow();
    if (modal == nullptr || modal->handle() == nullptr || !modal->isVisible())
        return false;
    // Press and release have the same layout.
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        // handle() is tested first because winId() would create a native window where there is
        // none.
        if (window->handle() != nullptr && xcb_window_t(window->winId()) == key->event) {
            if (!ownedOrPopup(window, modal))
                key->event = xcb_window_t(modal->winId());
            break;
        }
    }
    return false;
}

void describeToWindowManager(QWidget &window, bool closeBox)
{
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr || !window.isWindow())
        return;
    // winId() creates the native window if need be, so the properties can be set before the window
    // is shown.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t normal = atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL", true);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        atom(connection, "_NET_WM_WINDOW_TYPE", true), XCB_ATOM_ATOM, 32, 1,
                        &normal);
    uint32_t functions = motif::resize | motif::move | motif::minimize | motif::maximize;
    uint32_t decorations = motif::border | motif::resizeHandle | motif::title |
                           motif::minimizeButton | motif::maximizeButton;
    if (closeBox) {
        functions |= motif::close;
        decorations |= motif::menu;
    }
    // The first item marks the next two as the fields that count; the last two are unmarked and
    // stay zero.
    const uint32_t hints[5] = {motif::functionsField | motif::decorationsField, functions,
                               decorations, 0, 0};
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS", true);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, 5,
                        hints);
    const QByteArray title = window.windowTitle().toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME,
                        atom(connection, "UTF8_STRING", true), 8, uint32_t(title.size()),
                        title.constData());
    // Requests are only queued, and no reply is awaited after the last one, so without the flush
    // it could sit in the buffer.
    xcb_flush(connection);
}

bool windowManagerMaximizes()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr && x11WindowManagerMaximizes(connection, screen->root);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): one caller; a swap fails the fit tests
QRect fitInside(const QRect &designed, const QRect &available, const QMargins &frame)
{
    QRect outer = designed.marginsAdded(frame);
    outer.setWidth(std::min(outer.width(), available.width()));
    outer.setHeight(std::min(outer.height(), available.height()));
    // The size is cut first so that the upper bound cannot fall below the lower. With a screen
    // spanning 0 to 1919, a window 800 wide at 1500 moves to 1919 - 800 + 1 = 1120.
    outer.moveLeft(
        std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
    outer.moveTop(
        std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
    return outer.marginsRemoved(frame);
}

} // namespace curves::platform
