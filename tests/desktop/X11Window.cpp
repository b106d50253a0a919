// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Window.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Asks the X server about one window over Qt's own xcb connection and sends window manager
// requests about it to the root window. The free functions turn names into atoms and fetch a
// property, either as a raw reply or as 32-bit values; the X11Window methods pick fields from
// these and turn a failed or odd-sized answer into 0, false or an empty value. Nothing is cached:
// each query is a round trip that blocks until the server answers, so two calls may see different
// states. xcb allocates replies with malloc, hence the unique_ptrs that release them with free.
xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Takes the first screen in the setup data, which belongs to the connection and must not be freed.
xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The 0 is only_if_exists: a name unknown to the server is created, so XCB_ATOM_NONE comes back
// only when the request itself fails.
xcb_atom_t atom(const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            connection(), xcb_intern_atom(connection(), 0, uint16_t(qstrlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString atomName(xcb_atom_t value)
{
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&free)> reply(
        xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), value), nullptr),
        &free);
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>;

// Leaves the property in place (delete is 0) and accepts any type. The length 64 counts 32-bit
// units, so at most 256 bytes arrive, which is 64 values of format 32.
PropertyReply propertyOf(xcb_window_t window, xcb_atom_t property)
{
    return PropertyReply(xcb_get_property_reply(connection(),
                                                xcb_get_property(connection(), 0, window, property,
                                                                 XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                                nullptr),
                         &free);
}

std::vector<uint32_t> values(xcb_window_t window, const char *property)
{
    const PropertyReply reply = propertyOf(window, atom(property));
    // An unset property still gets a reply, with format 0, so this test also covers the unset
    // case.
    if (!reply || reply->format != 32)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values.
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

// winId() creates the native window if the widget has none yet. The id is read once, so this
// object does not follow a widget whose native window is recreated.
X11Window::X11Window(const QWidget &window) : id_(uint32_t(window.winId())) {}

QStringList X11Window::atoms(const char *property) const
{
    QStringList names;
    for (const uint32_t value : values(id_, property))
        names << atomName(value);
    return names;
}

uint32_t X11Window::transientFor() const
{
    const std::vector<uint32_t> owner = values(id_, "WM_TRANSIENT_FOR");
    return owner.empty() ? 0 : owner[0];
}

uint32_t X11Window::motifFunctions() const
{
    const std::vector<uint32_t> hints = values(id_, "_MOTIF_WM_HINTS");
    // The first value holds flags that say which fields count: bit 0 for functions, bit 1 for
    // decorations. Hints {2, 0, 1} therefore give functions 0 and decorations 1.
    return hints.size() >= 2 && (hints[0] & 1u) != 0 ? hints[1] : 0;
}

uint32_t X11Window::motifDecorations() const
{
    const std::vector<uint32_t> hints = values(id_, "_MOTIF_WM_HINTS");
    return hints.size() >= 3 && (hints[0] & 2u) != 0 ? hints[2] : 0;
}

QString X11Window::nameType() const
{
    const PropertyReply reply = propertyOf(id_, XCB_ATOM_WM_NAME);
    // For an unset name the type is atom 0, which has no name, so atomName() returns an empty
    // string.
    return reply ? atomName(reply->type) : QString();
}

QByteArray X11Window::name() const
{
    const PropertyReply reply = propertyOf(id_, XCB_ATOM_WM_NAME);
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

uint32_t X11Window::wmState() const
{
    const std::vector<uint32_t> state = values(id_, "WM_STATE");
    return state.empty() ? 0 : state[0];
}

bool X11Window::viewable() const
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), id_),
                                        nullptr),
        &free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool X11Window::above(const X11Window &other) const
{
    const std::vector<uint32_t> bottomToTop = values(root(), "_NET_CLIENT_LIST_STACKING");
    const auto mine = std::find(bottomToTop.begin(), bottomToTop.end(), id_);
    const auto theirs = std::find(bottomToTop.begin(), bottomToTop.end(), other.id_);
    // Both must be in the list, as end() would otherwise compare as the topmost position. A window
    // is not above itself.
    return mine != bottomToTop.end() && theirs != bottomToTop.end() && mine > theirs;
}

QMargins X11Window::frameExtents() const
{
    const std::vector<uint32_t> extents = values(id_, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
    // bottom: {4, 5, 30, 6} becomes QMargins(4, 30, 5, 6).
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

QRect X11Window::geometry() const
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> size(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), id_), nullptr), &free);
    // The position in the geometry reply is relative to the parent, which can be a window
    // manager's frame, so the window's own origin is translated to the root instead.
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
        xcb_translate_coordinates_reply(
            connection(), xcb_translate_coordinates(connection(), id_, root(), 0, 0), nullptr),
        &free);
    if (!size || !place)
        return {};
    return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

// The first value is the action, 1 to add and 0 to remove; one message carries both directions, so
// they change together.
void X11Window::requestMaximized(bool maximized) const
{
    // 2: from a pager, that is from the user.
    sendToRoot("_NET_WM_STATE", maximized ? 1 : 0, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
               atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2);
}

void X11Window::requestMinimized() const
{
    sendToRoot("WM_CHANGE_STATE", 3); // IconicState
}

void X11Window::requestActive() const
{
    // Here the source indication, 2 for a pager, is the first value.
    sendToRoot("_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
}

void X11Window::sendToRoot(const char *type, uint32_t first, uint32_t second, uint32_t third,
                           uint32_t fourth) const
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id_;
    message.type = atom(type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    message.data.data32[2] = third;
    message.data.data32[3] = fourth;
    // A window manager listens on the root with the redirect mask, so the event must go there and
    // not to the window itself.
    xcb_send_event(connection(), 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // Without the flush the event could stay in xcb's buffer. It does not wait for the window
    // manager to act, so the effect shows up later.
    xcb_flush(connection());
}
