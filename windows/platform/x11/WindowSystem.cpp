// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/WindowSystem.h"

#include "platform/application/Application.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace curves::platform {

namespace {

std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A client message to the window manager, through the root window, about a window.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order of the message's fields
void sendToRoot(xcb_connection_t *connection, xcb_window_t about, xcb_atom_t type, uint32_t first)
{
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = about;
    request.type = type;
    request.data.data32[0] = first;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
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
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Whether `window` is `owner`, a window it owns, or a popup: input there is the window's own.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the order the comment above reads
bool ownedOrPopup(const QWindow *window, const QWindow *owner)
{
    if (window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return true;
    for (const QWindow *up = window; up != nullptr; up = up->transientParent())
        if (up == owner)
            return true;
    return false;
}

// The windows that own `window`, its owner first.
std::vector<const QWindow *> owners(const QWindow &window)
{
    std::vector<const QWindow *> found;
    for (const QWindow *up = window.transientParent(); up != nullptr; up = up->transientParent())
        found.push_back(up);
    return found;
}

// _NET_ACTIVE_WINDOW's source: a request of the application's own.
constexpr uint32_t kActiveWindowFromApplication = 1;
// Long enough for a window manager to finish a minimize it has begun, short beside a click.
constexpr std::chrono::milliseconds kRelayDelay{100};

} // namespace

void TypeAhead::focusRequested(QWidget *window)
{
    waiting_ = window;
    since_.start();
}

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

bool TypeAhead::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const QWindow *modal = QGuiApplication::modalWindow();
    if (modal == nullptr || modal->handle() == nullptr || !modal->isVisible())
        return false;
    // Press and release have the same layout.
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->handle() != nullptr && xcb_window_t(window->winId()) == key->event) {
            if (!ownedOrPopup(window, modal))
                key->event = xcb_window_t(modal->winId());
            break;
        }
    }
    return false;
}

// The atoms the program names, one request each sent at once and the replies read after.
struct WindowManagerLink::Atoms {
    xcb_connection_t *connection;
    xcb_atom_t supportingWmCheck{}, supported{}, maximizedVert{}, maximizedHorz{}, windowType{},
        windowTypeNormal{}, motifHints{}, utf8String{}, wmState{}, wmChangeState{}, wmProtocols{},
        wmTakeFocus{}, activeWindow{}, netWmState{}, hidden{};

    explicit Atoms(xcb_connection_t *to) : connection(to)
    {
        const std::pair<xcb_atom_t Atoms::*, const char *> names[] = {
            {&Atoms::supportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
            {&Atoms::supported, "_NET_SUPPORTED"},
            {&Atoms::maximizedVert, "_NET_WM_STATE_MAXIMIZED_VERT"},
            {&Atoms::maximizedHorz, "_NET_WM_STATE_MAXIMIZED_HORZ"},
            {&Atoms::windowType, "_NET_WM_WINDOW_TYPE"},
            {&Atoms::windowTypeNormal, "_NET_WM_WINDOW_TYPE_NORMAL"},
            {&Atoms::motifHints, "_MOTIF_WM_HINTS"},
            {&Atoms::utf8String, "UTF8_STRING"},
            {&Atoms::wmState, "WM_STATE"},
            {&Atoms::wmChangeState, "WM_CHANGE_STATE"},
            {&Atoms::wmProtocols, "WM_PROTOCOLS"},
            {&Atoms::wmTakeFocus, "WM_TAKE_FOCUS"},
            {&Atoms::activeWindow, "_NET_ACTIVE_WINDOW"},
            {&Atoms::netWmState, "_NET_WM_STATE"},
            {&Atoms::hidden, "_NET_WM_STATE_HIDDEN"},
        };
        std::vector<xcb_intern_atom_cookie_t> requests;
        for (const auto &[member, name] : names)
            requests.push_back(xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name));
        for (std::size_t at = 0; at < requests.size(); ++at) {
            xcb_intern_atom_reply_t *reply =
                xcb_intern_atom_reply(connection, requests[at], nullptr);
            this->*names[at].first = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
        }
    }

    // ICCCM's state of a window the window manager manages: minimized or not.
    bool iconic(xcb_window_t window) const
    {
        const std::vector<uint32_t> state = property(connection, window, wmState, wmState);
        return !state.empty() && state[0] == kIconicState;
    }

    // Minimized, or about to be: the window manager says it hidden before it makes it iconic.
    bool minimized(xcb_window_t window) const
    {
        const std::vector<uint32_t> states =
            property(connection, window, netWmState, XCB_ATOM_ATOM);
        return iconic(window) || std::count(states.begin(), states.end(), hidden) > 0;
    }

    static constexpr uint32_t kIconicState = 3;
};

WindowManagerLink::WindowManagerLink() = default;
WindowManagerLink::~WindowManagerLink() = default;

const WindowManagerLink::Atoms *WindowManagerLink::atoms()
{
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr)
        return nullptr;
    if (atoms_ == nullptr || atoms_->connection != connection)
        atoms_ = std::make_unique<Atoms>(connection);
    return atoms_.get();
}

// An EWMH window manager names a check window on the root window and on itself, and lists
// the maximized states among what it supports.
bool WindowManagerLink::maximizes()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    const Atoms *x = atoms();
    if (x == nullptr)
        return false;
    const xcb_window_t root = rootOf(x->connection);
    const std::vector<uint32_t> named =
        property(x->connection, root, x->supportingWmCheck, XCB_ATOM_WINDOW);
    if (named.size() != 1 ||
        property(x->connection, named[0], x->supportingWmCheck, XCB_ATOM_WINDOW) != named)
        return false;
    const std::vector<uint32_t> supported =
        property(x->connection, root, x->supported, XCB_ATOM_ATOM);
    const auto supports = [&](xcb_atom_t state) {
        return std::count(supported.begin(), supported.end(), state) > 0;
    };
    return supports(x->maximizedVert) && supports(x->maximizedHorz);
}

void WindowManagerLink::describe(QWidget &window, bool closeBox)
{
    const Atoms *x = atoms();
    if (x == nullptr || !window.isWindow())
        return;
    const auto id = xcb_window_t(window.winId());
    xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, id, x->windowType, XCB_ATOM_ATOM, 32,
                        1, &x->windowTypeNormal);
    uint32_t functions = motif::resize | motif::move | motif::minimize | motif::maximize;
    uint32_t decorations = motif::border | motif::resizeHandle | motif::title |
                           motif::minimizeButton | motif::maximizeButton;
    if (closeBox) {
        functions |= motif::close;
        decorations |= motif::menu;
    }
    const uint32_t hints[5] = {motif::functionsField | motif::decorationsField, functions,
                               decorations, 0, 0};
    xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, id, x->motifHints, x->motifHints, 32,
                        5, hints);
    const QByteArray title = window.windowTitle().toUtf8();
    xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, x->utf8String,
                        8, uint32_t(title.size()), title.constData());
    xcb_flush(x->connection);
}

bool WindowManagerLink::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_PROPERTY_NOTIFY && type != XCB_CLIENT_MESSAGE && type != XCB_FOCUS_IN &&
        type != XCB_FOCUS_OUT)
        return false;
    QWindow *modal = QGuiApplication::modalWindow();
    const Atoms *x = atoms();
    if (x == nullptr || modal == nullptr || modal->handle() == nullptr)
        return false;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom == x->wmState)
            stateChanged(*x, *modal, change->window);
        return false;
    }
    return focusEventTaken(*x, *modal, message);
}

bool WindowManagerLink::focusEventTaken(const Atoms &x, QWindow &modal, const void *message)
{
    const auto &event = *static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event.response_type & 0x7f;
    const auto modalId = xcb_window_t(modal.winId());
    // Qt would pass the focus the window manager gives an owner or takes from it (by
    // WM_TAKE_FOCUS, a FocusIn or a FocusOut) on to the minimized modal window, which brings
    // it back; the owners go down instead, and the modal window comes back with them
    // (stateChanged).
    xcb_window_t focused = XCB_WINDOW_NONE;
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        // A FocusOut has the same layout.
        focused = reinterpret_cast<const xcb_focus_in_event_t *>(&event)->event;
    } else if (const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(&event);
               client->type == x.wmProtocols && client->data.data32[0] == x.wmTakeFocus) {
        focused = client->window;
    }
    if (focused == XCB_WINDOW_NONE || focused == modalId)
        return false;
    if (x.minimized(modalId))
        return true;
    if (type == XCB_FOCUS_OUT)
        return false;
    // Some window managers (xfwm4) give the owner the focus before they say the modal window
    // is minimized, and a relay made then would bring it back: it waits till they have said.
    QTimer::singleShot(kRelayDelay, &modal, [this, &modal, modalId] {
        const Atoms *atoms = this->atoms();
        if (modal.isVisible() && QGuiApplication::modalWindow() == &modal && atoms != nullptr &&
            !atoms->minimized(modalId))
            modal.requestActivate();
    });
    return true;
}

void WindowManagerLink::stateChanged(const Atoms &x, const QWindow &modal, uint32_t window)
{
    const auto modalId = xcb_window_t(modal.winId());
    const bool iconic = x.iconic(window);
    const std::vector<const QWindow *> up = owners(modal);
    if (window != modalId) {
        if (std::none_of(up.begin(), up.end(),
                         [&](const QWindow *owner) { return owner->winId() == window; }))
            return;
        if (!iconic && x.iconic(modalId)) {
            // Back from the task bar: the modal window comes back with it, as the window
            // manager may not bring it (Qt does not ask while the window is unmapped).
            sendToRoot(x.connection, modalId, x.activeWindow, kActiveWindowFromApplication);
        } else if (iconic && shownModal_ == modalId && !x.minimized(modalId)) {
            // Minimized (by a task bar): the modal window goes down with it, which some window
            // managers (KWin) leave on screen, waiting for input its owner cannot give.
            sendToRoot(x.connection, modalId, x.wmChangeState, Atoms::kIconicState);
        }
        return;
    }
    // Only as it goes from shown to minimized: some window managers (mutter) hold a window
    // iconic until they first show it, and others (KWin) say again it is iconic while its
    // owner is brought back, which must not send that down again.
    const bool wasShown = shownModal_ == modalId;
    shownModal_ = iconic ? xcb_window_t(XCB_WINDOW_NONE) : modalId;
    if (!iconic || !wasShown)
        return;
    for (const QWindow *owner : up) {
        const auto ownerId = xcb_window_t(owner->winId());
        if (owner->isVisible() && !x.iconic(ownerId))
            sendToRoot(x.connection, ownerId, x.wmChangeState, Atoms::kIconicState);
    }
}

void describeToWindowManager(QWidget &window, bool closeBox)
{
    Application::instance().windowManager().describe(window, closeBox);
}

bool windowManagerMaximizes()
{
    return Application::instance().windowManager().maximizes();
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the place, then where it must fit
QRect fitInside(const QRect &designed, const QRect &available, const QMargins &frame)
{
    QRect outer = designed.marginsAdded(frame);
    outer.setWidth(std::min(outer.width(), available.width()));
    outer.setHeight(std::min(outer.height(), available.height()));
    outer.moveLeft(
        std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
    outer.moveTop(
        std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
    return outer.marginsRemoved(frame);
}

} // namespace curves::platform
