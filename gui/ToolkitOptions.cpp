#include "gui/ToolkitOptions.h"

#include <algorithm>
#include <array>

namespace gui {
namespace {

// Qt's options for every application, those of its X11 platform, and QApplication's
// (the style options also take their value after "=").
constexpr std::array<std::string_view, 16> kWithValue = {"display",       "platform",    "platformpluginpath",
                                                         "platformtheme", "plugin",      "qwindowgeometry",
                                                         "geometry",      "qwindowicon", "icon",
                                                         "qwindowtitle",  "title",       "session",
                                                         "name",          "visual",      "style",
                                                         "stylesheet"};
constexpr std::array<std::string_view, 5> kFlags = {"reverse", "widgetcount", "sync", "nograb", "dograb"};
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
