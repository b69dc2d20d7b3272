#pragma once

#include "gui/NativePlatform.h"

#include <memory>

namespace gui {

// The native messages carried out over Qt on X11:
// - setStyleMask: a window without Titled is frameless (X11 keeps it minimisable);
//   without Resizable its size is fixed; without Closable the desktop cannot close it.
// - setAlphaValue: the window's opacity, flushed to the X server at once (Qt sends
//   it only with the next X request otherwise); it blends under a compositor.
// - miniaturize: minimised (iconified by the window manager).
// - setFrame:display:animate: a geometry animation run in a local event loop that
//   delivers no user input; a window that ends up entirely off every screen is
//   hidden, since window managers pull such windows back into view.
// - setBackgroundColor:, setOpaque: a see-through overlay window, above the others,
//   out of the task bar and never focused; under a compositor its pixels blend,
//   without one it is shaped to its picture's solid pixels.
// - invalidateShadow: nothing; X11 windows carry no shadow of their own.
// NSApplication's About panel and help viewer are Qt windows of their own.
class QtNativePlatform : public NativePlatform {
public:
    QtNativePlatform();
    ~QtNativePlatform() override;

    std::unique_ptr<NativeWindow> createWindow(gui::Window& window) override;
    NativeClass* classNamed(std::string_view name) override;

    // Closes the About panel and the help viewer; used when the toolkit shuts down.
    void closeAuxiliaryWindows();

    // How long the animated frame change takes, in milliseconds.
    static constexpr int kFrameAnimationMs = 200;

private:
    class ColorClass;
    class ApplicationClass;
    std::unique_ptr<ColorClass> m_color;
    std::unique_ptr<ApplicationClass> m_application;
};

} // namespace gui
