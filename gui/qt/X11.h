#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

class QWidget;

namespace gui {

// The few X requests the toolkit leaves to the program (the window manager's move, a
// see-through window's shape, whether a compositor runs) share these.
//
// @code
//   if (xcb_connection_t* connection = X11Connection()) {
//       const XReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(...));
//   }
// @endcode

// The X connection of the program's display; null where the platform is not X11.
xcb_connection_t* X11Connection();

// The widget's X window, where the display is X11 and the widget has one; 0 otherwise.
xcb_window_t X11Window(QWidget& widget);

// An atom by its name; XCB_ATOM_NONE when the server fails the request or, asked only
// for an existing one, knows none of that name.
xcb_atom_t X11Atom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists = false);

// A reply of xcb's, which the caller frees with free().
struct XReplyDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using XReply = std::unique_ptr<T, XReplyDeleter>;

} // namespace gui
