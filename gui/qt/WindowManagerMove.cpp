#include "gui/qt/WindowManagerMove.h"

#include "gui/qt/X11.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace gui {
namespace {

// Whether the atom is listed in the root window's _NET_SUPPORTED, which the window
// manager keeps while it runs.
bool announced(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    const xcb_atom_t supported = X11Atom(connection, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE) {
        return false;
    }
    // Window managers announce a few hundred atoms at most.
    constexpr std::uint32_t kMaxAtoms = 4096;
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, kMaxAtoms), nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) {
        return false;
    }
    const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
                              sizeof(xcb_atom_t));
    return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
}

// EWMH's direction for a move, and its source indication for a program's request.
constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kSourceApplication = 1;

} // namespace

bool startWindowManagerMove(QWidget& window, QPointF pressedAt) {
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t id = X11Window(window);
    if (id == 0) {
        return false;
    }
    const XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_atom_t moveResize = X11Atom(connection, "_NET_WM_MOVERESIZE");
    if (!geometry || !announced(connection, geometry->root, moveResize)) {
        return false;
    }
    // The X server counts device pixels; the toolkit's pixels are larger by its scale
    // factor, which is the same on every screen of an X display.
    const QPointF device = pressedAt * window.windowHandle()->devicePixelRatio();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(std::lround(device.x()));
    message.data.data32[1] = static_cast<std::uint32_t>(std::lround(device.y()));
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = kSourceApplication;
    // The press's own grab of the pointer must go, or the window manager cannot take
    // the pointer.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

std::optional<QPoint> windowPositionOnScreen(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t id = X11Window(window);
    if (id == 0) {
        return std::nullopt;
    }
    const XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    const XReply<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!onRoot) {
        return std::nullopt;
    }
    const double ratio = window.windowHandle()->devicePixelRatio();
    return QPoint(static_cast<int>(std::lround(onRoot->dst_x / ratio)),
                  static_cast<int>(std::lround(onRoot->dst_y / ratio)));
}

bool windowManagerKeepsAbove() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return true;
    }
    // The display's first screen: Xvfb, XWayland and a desktop's X server have one.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen && announced(connection, screen->root, X11Atom(connection, "_NET_WM_STATE_ABOVE"));
}

} // namespace gui
