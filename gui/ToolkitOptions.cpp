#include "gui/ToolkitOptions.h"

#include <algorithm>
#include <array>

namespace gui {
namespace {

// Qt 6.4's options. Documented for every application (QGuiApplication): -platform,
// -platformpluginpath, -platformtheme, -plugin, -qmljsdebugger=, -qwindowgeometry,
// -qwindowicon, -qwindowtitle, -reverse, -session, and on X11 -display and -geometry;
// for widget applications (QApplication): -style and -style=, -stylesheet and
// -stylesheet=, -widgetcount, -reverse, -testability. Qt 6.4 also reads -qmljsdebugger
// with its value after it, and on X11 -title, -icon, -name, -visual, -nograb and
// -dograb, which a user of older Qt programs may still give.
constexpr std::array<std::string_view, 17> kWithValue = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "qwindowicon",
                                                         "qwindowtitle",
                                                         "session",
                                                         "display",
                                                         "geometry",
                                                         "style",
                                                         "stylesheet",
                                                         "qmljsdebugger",
                                                         "title",
                                                         "icon",
                                                         "name",
                                                         "visual"};
constexpr std::array<std::string_view, 5> kFlags = {"reverse", "widgetcount", "testability", "nograb",
                                                    "dograb"};
constexpr std::array<std::string_view, 3> kInlineValue = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two leading dashes; empty for a word that is
// no option.
std::string_view optionName(std::string_view word) {
    if (word.size() < 2 || word[0] != '-') {
        return {};
    }
    word.remove_prefix(word[1] == '-' ? 2 : 1);
    return word;
}

bool contains(auto& table, std::string_view name) {
    return std::find(table.begin(), table.end(), name) != table.end();
}

} // namespace

std::optional<std::size_t> ToolkitOptionLength(std::span<const char* const> args) {
    if (args.empty() || !args.front()) {
        return 0;
    }
    const std::string_view name = optionName(args.front());
    if (name.empty()) {
        return 0;
    }
    if (contains(kFlags, name) || std::any_of(kInlineValue.begin(), kInlineValue.end(),
                                              [&](std::string_view p) { return name.starts_with(p); })) {
        return 1;
    }
    if (contains(kWithValue, name)) {
        if (args.size() < 2 || !args[1]) {
            return std::nullopt;
        }
        return 2;
    }
    return 0;
}

std::optional<std::string_view> ToolkitOptionValue(std::span<const char* const> args, std::string_view name) {
    std::optional<std::string_view> value;
    while (!args.empty() && args.front() && std::string_view(args.front()) != "--") {
        const std::optional<std::size_t> length = ToolkitOptionLength(args);
        if (length == 2 && optionName(args.front()) == name) {
            value = args[1];
        }
        args = args.subspan(std::max<std::size_t>(length.value_or(1), 1));
    }
    return value;
}

} // namespace gui
