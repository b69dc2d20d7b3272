#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace gui {

// The toolkit's own command-line options (-display NAME, -platform NAME,
// -qwindowtitle TITLE, -style NAME or -style=NAME, -reverse, -testability, ...), every
// one Qt 6.4 documents for QGuiApplication and QApplication, which the program passes
// on untouched. Like the toolkit, two leading dashes count as one.

// How many words, from `args.front()` on, make one toolkit option: 1 for a flag or an
// option with its value after "=", 2 for an option followed by its value; 0 when the
// first word is no toolkit option, and nullopt when it is one whose value is missing.
std::optional<std::size_t> ToolkitOptionLength(std::span<const char* const> args);

// The value given to the toolkit option `name` (without dashes) on the command line,
// the last one when it is given more than once. Words after "--" are not options.
std::optional<std::string_view> ToolkitOptionValue(std::span<const char* const> args, std::string_view name);

} // namespace gui
