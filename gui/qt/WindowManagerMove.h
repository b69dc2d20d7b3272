#pragma once

#include <QPoint>
#include <QPointF>

#include <optional>

class QWidget;

namespace gui {

// A move of a top-level window done by the X window manager, asked for as EWMH says
// (_NET_WM_MOVERESIZE): the window manager holds the pointer from then on and moves
// the window with it until the button is released. Some window managers (weston's
// XWayland) ignore a client that moves its own mapped window, and every EWMH window
// manager offers this move.
//
// @code
//   if (!startWindowManagerMove(widget, pressedAt)) widget.move(...);  // the program moves it
// @endcode
//
// The pointer's place where the primary button was pressed, on the screen in the
// toolkit's pixels, is where the move starts from: the window manager moves the window
// by the pointer's motion since then, so a window that has not followed the pointer
// yet catches up at the next motion. (Qt's QWindow::startSystemMove starts from the
// pointer's last reported place instead.) False, and nothing sent, when the display is
// not X11, the widget has no X window, or the window manager does not announce
// _NET_WM_MOVERESIZE in the root window's _NET_SUPPORTED (or there is none).
bool startWindowManagerMove(QWidget& window, QPointF pressedAt);

// Where the X server has the window's top-left corner now, on the screen in the
// toolkit's pixels; nullopt when the display is not X11 or the window has no X window.
// Not every window manager tells a window it has moved (weston's XWayland does not), so
// the toolkit's own idea of the place may be old after the window manager's move.
std::optional<QPoint> windowPositionOnScreen(QWidget& window);

// Whether the X window manager can keep a window above the others: it announces
// _NET_WM_STATE_ABOVE in the root window's _NET_SUPPORTED. True when the display is not
// X11 (nothing to ask). weston's XWayland window manager announces no such state, and
// also places a utility window at a spot of its own rather than where the program put
// it.
bool windowManagerKeepsAbove();

} // namespace gui
