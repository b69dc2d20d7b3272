#include "gui/PlatformChoice.h"

namespace gui {
namespace {

constexpr std::string_view kX11Platform = "xcb";

// A platform's name without its options ("xcb:nosync" names xcb).
std::string_view nameOf(std::string_view platform) {
    return platform.substr(0, platform.find(':'));
}

// The first platform of a list that Qt tries in order ("wayland;xcb").
std::string_view firstOf(std::string_view platforms) {
    return platforms.substr(0, platforms.find(';'));
}

// Qt's Wayland platforms: "wayland", "wayland-egl" and the other "wayland-…" plugins.
bool isWayland(std::string_view platform) {
    const std::string_view name = nameOf(platform);
    return name == "wayland" || name.starts_with("wayland-");
}

// xcb alone: a list goes on to its next platform where xcb finds no display.
bool onlyX11(std::string_view platforms) {
    return platforms.find(';') == std::string_view::npos && nameOf(platforms) == kX11Platform;
}

} // namespace

PlatformChoice ChoosePlatform(std::optional<std::string_view> option, std::string_view environment) {
    if (option) {
        return {std::nullopt, onlyX11(*option)};
    }
    if (environment.empty() || isWayland(firstOf(environment))) {
        return {std::string(kX11Platform), true};
    }
    return {std::nullopt, onlyX11(environment)};
}

} // namespace gui
