#pragma once

#include "gui/NativeClass.h"
#include "gui/NativeWindow.h"

#include <cstdint>
#include <string_view>

// The native window effects: messages sent to the native window behind a window.
namespace ZaveruModule {

// The native class of that name ("NSColor", "NSApplication"); null for any other.
gui::NativeClass* NSClassFromString(std::string_view className);

// A clear background, not opaque, shadow recomputed: only the window's pictures show.
void MakeWindowTransparent(gui::NativeWindow& handle);
// The whole window's opacity, 0.0 to 1.0, passed on unchanged.
void SetAlphaValue(gui::NativeWindow& handle, double alpha);
// Minimises the board window.
void WindowToDock();
// The quit animation: the board window shrinks to half its size while it slides
// straight down below the screen's bottom edge; returns once it has run.
void SetFrameDisplayAnimate();
// Starts the puff of smoke with its window at (x, y) from the board window's corner.
void ShowsPoofAnimation(std::int64_t x, std::int64_t y);

} // namespace ZaveruModule
