/*
 * Sets up the smoke-puff window. Instance reuses the toolkit's implicit window or makes one and
 * runs its Constructor. Layout fixes its size and flags. Opening the window and every paint make
 * the native window clear and non-opaque.
 */
#include "app/PoofWindow.h"

#include "app/ZaveruModule.h"
#include "gui/MouseCursor.h"

PoofWindow& PoofWindow::Instance() {
    if (PoofWindow* existing = gui::GetImplicitWindow<PoofWindow>()) {
        return *existing;
    }
    // Constructor runs before the reference is handed out, so the first caller already gets a
    // built window.
    auto* window = new PoofWindow;
    window->Constructor();
    return *window;
}

void PoofWindow::Layout() {
    setWidth(128);
    setHeight(128);
    MinWidth = 20;
    MinHeight = 20;
    MaxWidth = 32000;
    MaxHeight = 32000;
    setFrame(4);
    setTitle("名称未設定");
    CloseButton = true;
    Resizeable = true;
    MaximizeButton = true;
    MinimizeButton = true;
    FullScreenButton = false;
    Composite = false;
    FullScreen = false;
    MacProcID = 0;
    LiveResize = true;
    Placement = 0;
    setVisible(true);
    setHasBackColor(false);
    setBackColor(gui::RGB(0xFF, 0xFF, 0xFF, 0x00));
    MenuBarVisible = true;
}

void PoofWindow::Event_Open() {
    ZaveruModule::MakeWindowTransparent(Handle());
    // The finger cursor is set once, at opening; painting only renews the transparency.
    setMouseCursor(gui::MouseCursor::FingerPointer);
}

// The desktop may repaint the window at any time: keep it see-through at every paint.
void PoofWindow::Event_Paint(gui::Graphics& /*g*/, const std::vector<gui::Rect>& /*areas*/) {
    ZaveruModule::MakeWindowTransparent(Handle());
}
