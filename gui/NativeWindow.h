#pragma once

#include <cstdint>
#include <optional>

namespace gui {

// A rectangle in AppKit's screen coordinates: (x, y) is the bottom-left corner,
// measured from the bottom-left corner of the primary screen, y growing upward.
struct NSRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const NSRect&, const NSRect&) = default;
};

// A colour object as NSColor's colorWithCalibratedWhite:alpha: makes it; alpha is
// opacity here (0 transparent, 1 opaque), as AppKit counts it.
struct NSColor {
    double white = 0;
    double alpha = 1;
    friend bool operator==(const NSColor&, const NSColor&) = default;
};

// AppKit's window style mask bits, as setStyleMask: takes them.
enum class NSWindowStyle : std::int64_t {
    Titled = 1 << 0,
    Closable = 1 << 1,
    Miniaturizable = 1 << 2,
    Resizable = 1 << 3,
};

// The native window behind a window (Window::Handle), with one method per AppKit
// message the program sends it. Over Qt, a window's own implementation turns each
// message into the nearest Qt/X11 effect; tests use a recording one.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // Without Titled the window has no title bar and no title-bar buttons; without
    // Resizable it keeps its size; Miniaturizable keeps it minimisable; without
    // Closable the desktop cannot close it.
    virtual void setStyleMask(std::int64_t mask) = 0;
    // The whole window's opacity, 0.0 to 1.0.
    virtual void setAlphaValue(double alpha) = 0;
    virtual void miniaturize() = 0;
    // Moves and resizes the window to the rectangle; with animate true it returns
    // only once the animation has run, delivering no user input meanwhile.
    virtual void setFrameDisplayAnimate(const NSRect& frame, bool display, bool animate) = 0;
    // nullopt stands for a nil colour, which changes nothing.
    virtual void setBackgroundColor(std::optional<NSColor> color) = 0;
    virtual void setOpaque(bool opaque) = 0;
    virtual void invalidateShadow() = 0;
};

} // namespace gui
