#pragma once

#include "gui/qt/WindowWidget.h"

class QWidget;

namespace gui {

class RectControl;
class Window;

// The Qt objects behind windows and controls. They are private to those classes:
// the game is built without Qt's headers and never sees them. The library's own Qt
// side reaches them here, and so do tests that drive or inspect a window through Qt.
//
// @code
//   QTest::qWaitForWindowExposed(gui::QtAccess::widget(board));
//   gui::QtAccess::widget(*board.Stone(112))->cursor().shape();
// @endcode
class QtAccess {
public:
    // The window's top-level widget; null once its Qt side is released.
    static WindowWidget* widget(const Window& window);
    // The control's widget; null before the control is created in a window.
    static QWidget* widget(const RectControl& control);
    // Releases every Qt object of the window; used when the toolkit shuts down.
    static void releaseNative(Window& window);
};

} // namespace gui
