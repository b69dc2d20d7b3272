/*
 * Text helpers that read the engine's delimited records: a 1-based field by separator, a field
 * count, a 1-based substring search and number parsing. Out-of-range or unparsable input gives an
 * empty string or zero instead of failing.
 */
#include "engine/TextRoutines.h"

#include <charconv>
#include <cmath>
#include <limits>

// An index below 1 or past the last separator gives an empty string; NthField("5,7,", ',', 3) is
// the empty field after the trailing comma.
std::string NthField(std::string_view source, char separator, std::int64_t index) {
    if (index < 1) {
        return {};
    }
    std::size_t begin = 0;
    for (std::int64_t field = 1; field < index; ++field) {
        const std::size_t cut = source.find(separator, begin);
        if (cut == std::string_view::npos) {
            return {};
        }
        begin = cut + 1;
    }
    const std::size_t end = source.find(separator, begin);
    return std::string(source.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

// Separators plus one, so an empty source counts 1 and "5,7," counts 3, which is why callers
// subtract one.
std::int64_t CountFields(std::string_view source, char separator) {
    std::int64_t fields = 1;
    for (const char c : source) {
        if (c == separator) {
            ++fields;
        }
    }
    return fields;
}

// Returns a 1-based position or 0 when absent; InStr(0, "00222", "222") finds index 2 and returns
// 3.
std::int64_t InStr(std::int64_t start, std::string_view source, std::string_view find) {
    const std::int64_t from = start <= 1 ? 0 : start - 1;
    if (from > static_cast<std::int64_t>(source.size())) {
        return 0;
    }
    const std::size_t at = source.find(find, static_cast<std::size_t>(from));
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::int64_t InStrB(std::int64_t start, std::string_view source, std::string_view find) {
    return InStr(start, source, find);
}

std::string Str(std::int64_t value) { return std::to_string(value); }

// Parsing stops at the first character that cannot continue the number, so " 12;x" yields 12.
double Val(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc{} || !std::isfinite(value)) {
        return 0.0;
    }
    return value;
}

std::int64_t ValInt(std::string_view text) {
    // trunc rounds toward zero, so "-7.9" gives -7.
    const double v = std::trunc(Val(text));
    // Clamp before converting: a double outside int64's range would be undefined behaviour.
    constexpr double kLimit = 9.2e18;
    if (v >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (v <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(v);
}
