#include "app/ZaveruModule.h"

#include "app/PoofWindow.h"
#include "gui/NativePlatform.h"
#include "window/MW.h"

namespace ZaveruModule {

gui::NativeClass* NSClassFromString(std::string_view className) { return gui::NSClassFromString(className); }

void MakeWindowTransparent(gui::NativeWindow& handle) {
    gui::NativeClass* colorClass = NSClassFromString("NSColor");
    // A message to a missing class answers nil, and a nil colour changes nothing.
    handle.setBackgroundColor(colorClass ? colorClass->colorWithCalibratedWhite(1.0, 0.0) : std::nullopt);
    handle.setOpaque(false);
    handle.invalidateShadow();
}

void SetAlphaValue(gui::NativeWindow& handle, double alpha) { handle.setAlphaValue(alpha); }

void WindowToDock() { MW::Instance().Handle().miniaturize(); }

void SetFrameDisplayAnimate() {
    MW& board = MW::Instance();
    // In the native convention y grows upward from the screen's bottom edge: a frame
    // whose top edge is at 0 lies just below the screen, centred where the window was.
    const double x = static_cast<double>(board.Width()) / 4.0 + static_cast<double>(board.Left());
    const double y = static_cast<double>(0 - board.Height()) / 2.0;
    const double width = static_cast<double>(board.Width()) / 2.0;
    const double height = static_cast<double>(board.Height()) / 2.0;
    board.Handle().setFrameDisplayAnimate(gui::NSRect{x, y, width, height}, true, true);
}

void ShowsPoofAnimation(std::int64_t x, std::int64_t y) {
    PoofWindow& poof = PoofWindow::Instance();
    MW& board = MW::Instance();
    poof.setLeft(board.Left() + x);
    poof.setTop(board.Top() + y);
    board.poofTimer->setMode(gui::Timer::ModeMultiple);
}

} // namespace ZaveruModule
