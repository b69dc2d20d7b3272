#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gui {

// The toolkit platform the game starts on. The game places, moves, shapes and fades
// its own windows, which only X11 allows (XWayland on a Wayland desktop), so it runs
// on Qt's xcb platform unless told otherwise on purpose:
//
// @code
//   const PlatformChoice choice = ChoosePlatform(ToolkitOptionValue(args, "platform"),
//                                                qgetenv("QT_QPA_PLATFORM").toStdString());
//   if (choice.environment) qputenv("QT_QPA_PLATFORM", *choice.environment);
//   if (choice.needsXDisplay && !reachable) ...  // a one-line message, status 1
// @endcode
//
// - a -platform option on the command line wins;
// - QT_QPA_PLATFORM unset or empty, or naming a Wayland platform first ("wayland",
//   "wayland-egl", "wayland;xcb"): xcb. A Wayland desktop exports such a value for
//   every Qt program, not for this one, and XWayland serves the game there;
// - any other value ("offscreen", "minimal", "vnc", "xcb:nosync", "xcb;wayland") is a
//   deliberate choice and is kept.
struct PlatformChoice {
    // The value QT_QPA_PLATFORM is to get; nullopt leaves it as it is.
    std::optional<std::string> environment;
    // The toolkit will open an X display (the platform is xcb alone), which the game
    // checks first: Qt's xcb platform aborts the process when it finds none.
    bool needsXDisplay = false;
};

PlatformChoice ChoosePlatform(std::optional<std::string_view> option, std::string_view environment);

} // namespace gui
