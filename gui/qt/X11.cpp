/*
 * Gives the other X helpers the display's xcb connection, taken from Qt's native interface, a
 * widget's X window and atoms by name; each answers null, 0 or XCB_ATOM_NONE when that is absent.
 */
#include "gui/qt/X11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <cstdint>

namespace gui {

xcb_connection_t* X11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11Window(QWidget& widget) {
    // Reading winId() only once the platform window exists keeps it from creating a native window.
    if (!X11Connection() || !widget.windowHandle() || !widget.windowHandle()->handle()) {
        return 0;
    }
    return static_cast<xcb_window_t>(widget.winId());
}

xcb_atom_t X11Atom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists) {
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                                              static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr));
    // A failed request leaves the reply null; XReply frees it.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace gui
